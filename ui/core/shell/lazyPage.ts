import { lazy, type ComponentType, type LazyExoticComponent } from "react";

type Module<T> = { default: T };

export type LazyPage<T extends ComponentType> = LazyExoticComponent<T> & {
  /** Starts loading the page's code (once) and resolves when it can render. */
  preload: () => Promise<Module<T>>;
};

/**
 * A page loaded on first use whose code can also be fetched ahead of its first render. Once its
 * code is here, it renders at once instead of suspending: on a cold start a suspended first page
 * commits the spinner, and React then holds the real page back for up to 300 ms.
 */
export function lazyPage<T extends ComponentType>(load: () => Promise<Module<T>>): LazyPage<T> {
  let loaded: Module<T> | undefined;
  let loading: Promise<Module<T>> | undefined;
  const preload = () =>
    (loading ??= load().then(
      (module) => (loaded = module),
      (error: unknown) => {
        // A failed early fetch is tried again when the page first renders.
        loading = undefined;
        throw error;
      },
    ));
  // `lazy` takes any thenable (its type says Promise); one that calls back synchronously lets
  // React render the loaded page in the same pass.
  const now = (module: Module<T>) => ({ then: (resolve: (value: Module<T>) => void) => resolve(module) });
  const page = lazy(() => (loaded ? (now(loaded) as unknown as Promise<Module<T>>) : preload()));
  return Object.assign(page, { preload });
}
