import { mergeCatalogues, type Catalogue } from "./translate";
import type { LocaleCode } from "./locales";

type ModuleMap = Record<string, () => Promise<{ default: Catalogue }>>;

function byCode(modules: ModuleMap): Map<string, () => Promise<{ default: Catalogue }>> {
  const map = new Map<string, () => Promise<{ default: Catalogue }>>();
  for (const [path, load] of Object.entries(modules)) {
    const code = /([a-z]{2})\.json$/.exec(path)?.[1];
    if (code) map.set(code, load);
  }
  return map;
}

/**
 * Loads one locale's table: the base catalogue merged with the texts of later mends. Files are
 * chunks loaded with dynamic import: fetching the interface's own files fails inside the host.
 */
export function createCatalogueLoader(base: ModuleMap, extra: ModuleMap) {
  const baseByCode = byCode(base);
  const extraByCode = byCode(extra);
  return {
    has(code: LocaleCode): boolean {
      return baseByCode.has(code) || extraByCode.has(code);
    },
    async load(code: LocaleCode): Promise<Catalogue> {
      const [b, e] = await Promise.all([baseByCode.get(code)?.(), extraByCode.get(code)?.()]);
      return mergeCatalogues(b?.default, e?.default);
    },
  };
}

export type CatalogueLoader = ReturnType<typeof createCatalogueLoader>;

export const appCatalogues: CatalogueLoader = createCatalogueLoader(
  import.meta.glob<{ default: Catalogue }>("../../i18n/*.json"),
  import.meta.glob<{ default: Catalogue }>("../../i18n/extra/*.json"),
);
