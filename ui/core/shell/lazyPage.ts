import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { createElement, lazy, useEffect, useState, type ComponentProps, type ComponentType } from "react";
import { FullPageSpinner } from "../components/Spinner";

type Module<T> = { default: T };

export type LazyPage<T extends ComponentType> = ComponentType<ComponentProps<T>> & {
  /** Starts loading the page's code (once) and resolves when it can render. */
  preload: () => Promise<Module<T>>;
};

/**
 * A page loaded on first use whose code can also be fetched ahead of its first render. Once its
 * code is here, it renders at once instead of suspending: on a cold start a suspended first page
 * commits the spinner, and React then holds the real page back for up to 300 ms.
 *
 * `prefetch` starts the page's first reads as soon as its route is rendered, alongside its code
 * rather than after it. It runs while rendering, so it must be cheap and repeatable: a started or
 * fresh read is not fetched again. Such a page does not suspend for its code either: it shows
 * the spinner and swaps in the page the moment the code is here, where a suspended page would be
 * held back by React's 300 ms reveal throttle although its data has long arrived.
 */
export function lazyPage<T extends ComponentType>(
  load: () => Promise<Module<T>>,
  prefetch?: (client: QueryClient) => void,
): LazyPage<T> {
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
  if (!prefetch) return Object.assign(page, { preload }) as LazyPage<T>;
  const inner = page as ComponentType<ComponentProps<T>>;
  function Prefetching(props: ComponentProps<T>) {
    prefetch!(useQueryClient());
    const [here, setHere] = useState(loaded !== undefined);
    useEffect(() => {
      // A failed load renders the lazy page, which loads again and reports to the error boundary.
      const show = () => setHere(true);
      if (!here) preload().then(show, show);
    }, [here]);
    return here ? createElement(inner, props) : createElement(FullPageSpinner);
  }
  return Object.assign(Prefetching, { preload });
}
