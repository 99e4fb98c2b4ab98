import {
  createContext,
  use,
  useCallback,
  useEffect,
  useMemo,
  useState,
  useSyncExternalStore,
  type ReactNode,
} from "react";
import { directionOf, type LocaleCode } from "./locales";
import { localeStore, type LocaleStore } from "./store";
import type { MessageKey } from "./keys";
import type { Params } from "./translate";

export interface I18nValue {
  locale: LocaleCode;
  t: (key: MessageKey, params?: Params) => string;
  setLocale: (code: string) => Promise<void>;
  available: LocaleCode[];
}

const I18nContext = createContext<I18nValue | null>(null);

interface Props {
  children: ReactNode;
  /** A fixed locale: used as given, and the document's language and direction are left alone. */
  locale?: LocaleCode;
  store?: LocaleStore;
}

export function I18nProvider({ children, locale: fixed, store = localeStore }: Props) {
  const stored = useSyncExternalStore(store.subscribe, store.locale);
  const locale = fixed ?? stored;
  // Set once the effect has seen the tables load; a load that finished between the first render
  // and this effect still triggers the render that shows the children.
  const [, setLoadedLocale] = useState<LocaleCode | null>(null);
  const [failed, setFailed] = useState(false);

  useEffect(() => {
    let live = true;
    store.load(locale).then(
      () => live && setLoadedLocale(locale),
      (error: unknown) => {
        // Without its table the interface still works: every key falls back to German or itself.
        console.error("[i18n] catalogue failed to load", error);
        if (live) setFailed(true);
      },
    );
    return () => {
      live = false;
    };
  }, [locale, store]);

  useEffect(() => {
    if (fixed) return;
    document.documentElement.lang = locale;
    document.documentElement.dir = directionOf(locale);
  }, [fixed, locale]);

  const t = useCallback((key: MessageKey, params?: Params) => store.translate(locale, key, params), [locale, store]);
  const value = useMemo<I18nValue>(
    () => ({ locale, t, setLocale: store.setLocale, available: store.available() }),
    [locale, t, store],
  );

  // The first paint waits for the tables (milliseconds), so no raw keys ever flash.
  if (!store.loaded(locale) && !failed) return null;
  return <I18nContext value={value}>{children}</I18nContext>;
}

export function useI18n(): I18nValue {
  const value = use(I18nContext);
  if (!value) throw new Error("useI18n must be used inside <I18nProvider>");
  return value;
}
