import type { ReactNode } from "react";
import { createCatalogueLoader } from "../i18n/catalogueLoader";
import { I18nProvider } from "../i18n/I18nProvider";
import { createLocaleStore } from "../i18n/store";

/** The provider over the small fixture catalogues: unknown keys render as themselves. */
export function fixtureStore() {
  return createLocaleStore(
    createCatalogueLoader(
      import.meta.glob<{ default: Record<string, string> }>("../i18n/fixtures/*.json"),
      import.meta.glob<{ default: Record<string, string> }>("../i18n/fixtures/extra/*.json"),
    ),
  );
}

export function withFixtureI18n(store = fixtureStore()) {
  return function Wrapper({ children }: { children: ReactNode }) {
    return <I18nProvider store={store}>{children}</I18nProvider>;
  };
}
