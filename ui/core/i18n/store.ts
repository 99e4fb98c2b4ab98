import { appCatalogues, type CatalogueLoader } from "./catalogueLoader";
import { fallbackLocale, isLocaleCode, locales, type LocaleCode } from "./locales";
import { lookup, type Catalogue, type Params } from "./translate";
import { readStored, writeStored, StorageKeys } from "../storage";

/**
 * One current locale per document, shared by every view. Tables load on demand; German is
 * always loaded because it is the fallback of every key.
 */
export function createLocaleStore(loader: CatalogueLoader) {
  const tables = new Map<LocaleCode, Catalogue>();
  const pending = new Map<LocaleCode, Promise<void>>();
  const listeners = new Set<() => void>();
  let current: LocaleCode | undefined;

  function ensure(code: LocaleCode): Promise<void> {
    if (tables.has(code)) return Promise.resolve();
    let loading = pending.get(code);
    if (!loading) {
      loading = loader.load(code).then(
        (table) => void tables.set(code, table),
        (error: unknown) => {
          pending.delete(code);
          throw error;
        },
      );
      pending.set(code, loading);
    }
    return loading;
  }

  function notify() {
    for (const listener of listeners) listener();
  }

  /** The stored choice, read once: a missing or unknown code gives German. */
  function locale(): LocaleCode {
    if (current === undefined) {
      const stored = readStored(StorageKeys.locale);
      current = isLocaleCode(stored) ? stored : fallbackLocale;
    }
    return current;
  }

  function load(code: LocaleCode): Promise<void> {
    return Promise.all([ensure(fallbackLocale), ensure(code)]).then(() => undefined);
  }

  return {
    locale,
    load,
    available(): LocaleCode[] {
      return locales.map((l) => l.code).filter((code) => loader.has(code));
    },
    loaded(code: LocaleCode): boolean {
      return tables.has(code) && tables.has(fallbackLocale);
    },
    async setLocale(code: string): Promise<void> {
      if (!isLocaleCode(code) || !loader.has(code)) return;
      await load(code);
      if (code === locale()) return;
      current = code;
      writeStored(StorageKeys.locale, code);
      notify();
    },
    translate(code: LocaleCode, key: string, params?: Params): string {
      return lookup(key, tables.get(code), tables.get(fallbackLocale), params);
    },
    subscribe(listener: () => void): () => void {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

export type LocaleStore = ReturnType<typeof createLocaleStore>;

export const localeStore: LocaleStore = createLocaleStore(appCatalogues);

/** German text outside React (the error phrasing's default); the key itself until German has loaded. */
export function germanText(key: string, params?: Params): string {
  return localeStore.translate(fallbackLocale, key, params);
}
