// The cells chosen for a new shift, keyed "<row>-<column>" of the week grid, and what they ask
// the creation dialog for: their days and their people.

export type CellSelection = readonly string[];

export const cellKey = (row: number, col: number) => `${row}-${col}`;

const parts = (key: string) => key.split("-").map(Number) as [number, number];

/** The selected days in calendar order and the selected people in the grid's order. */
export function selectionContext(
  cells: CellSelection,
  staffIds: readonly string[],
  days: readonly string[],
): { days: string[]; staffIds: string[] } {
  const rows = new Set<number>();
  const cols = new Set<number>();
  for (const key of cells) {
    const [row, col] = parts(key);
    rows.add(row);
    cols.add(col);
  }
  const pick = <T>(list: readonly T[], chosen: Set<number>) => list.filter((_, i) => chosen.has(i));
  return { days: pick(days, cols), staffIds: pick(staffIds, rows) };
}
