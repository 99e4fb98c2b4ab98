export type Catalogue = Readonly<Record<string, string>>;
export type Params = Readonly<Record<string, string | number>>;
export type Translate = (key: string, params?: Params) => string;

/**
 * Later mends add texts in a second file; they win over the base where both have a key. The base
 * (thousands of texts) is not copied: the mended texts sit in an object whose prototype is the
 * base, so a cold start pays for the few mends only.
 */
export function mergeCatalogues(base: Catalogue | undefined, extra: Catalogue | undefined): Catalogue {
  return Object.assign(Object.create(base ?? null) as Record<string, string>, extra);
}

/** Replaces "{name}" placeholders that have a parameter; every other placeholder stays as written. */
export function interpolate(text: string, params?: Params): string {
  if (!params) return text;
  return text.replace(/\{([A-Za-z0-9_]+)\}/g, (whole, name: string) =>
    Object.prototype.hasOwnProperty.call(params, name) ? String(params[name]) : whole,
  );
}

/** The current locale's text, else the German one, else the key itself. */
export function lookup(
  key: string,
  current: Catalogue | undefined,
  german: Catalogue | undefined,
  params?: Params,
): string {
  const text = current?.[key] ?? german?.[key];
  return text === undefined ? key : interpolate(text, params);
}
