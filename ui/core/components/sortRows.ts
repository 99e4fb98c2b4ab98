// The order of a table's rows when a column is sorted; the service's order otherwise.

export type SortValue = string | number | null | undefined;
export type SortDirection = "ascending" | "descending";

/**
 * Rows ordered by one column's values: numbers by size, texts as the language orders them
 * (ignoring case, "10" after "9"); rows without a value come last either way, and equal rows
 * keep their order.
 */
export function sortRows<Row>(
  rows: readonly Row[],
  value: (row: Row) => SortValue,
  direction: SortDirection,
  locale: string,
): Row[] {
  const collator = new Intl.Collator(locale, { sensitivity: "base", numeric: true });
  const sign = direction === "ascending" ? 1 : -1;
  const keyed = rows.map((row, index) => ({ row, index, key: value(row) }));
  const missing = (key: SortValue) => key === null || key === undefined || key === "";
  keyed.sort((a, b) => {
    if (missing(a.key) || missing(b.key)) {
      return Number(missing(a.key)) - Number(missing(b.key)) || a.index - b.index;
    }
    const order =
      typeof a.key === "number" && typeof b.key === "number"
        ? a.key - b.key
        : collator.compare(String(a.key), String(b.key));
    return sign * order || a.index - b.index;
  });
  return keyed.map((k) => k.row);
}

/** The next state of a header clicked: ascending, then descending, then the service's order again. */
export function nextSort(
  current: { column: string; direction: SortDirection } | null,
  column: string,
): { column: string; direction: SortDirection } | null {
  if (current?.column !== column) return { column, direction: "ascending" };
  return current.direction === "ascending" ? { column, direction: "descending" } : null;
}
