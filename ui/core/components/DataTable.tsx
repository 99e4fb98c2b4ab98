import { ArrowDown, ArrowUp } from "lucide-react";
import { useMemo, useState, type ReactNode } from "react";
import { useI18n } from "../i18n/I18nProvider";
import { ListState, type ListQuery } from "./ListState";
import { nextSort, sortRows, type SortDirection, type SortValue } from "./sortRows";

export interface Column<Row> {
  key: string;
  /** The heading; may be empty. */
  header: string;
  cell: (row: Row) => ReactNode;
  /** Makes the column sortable by this value. */
  sortValue?: (row: Row) => SortValue;
  /** Extra classes of the column's cells ("font-mono", "whitespace-nowrap"). */
  className?: string;
}

interface Props<Row> {
  columns: readonly Column<Row>[];
  rows: readonly Row[];
  rowKey: (row: Row) => string;
  /** The read behind the rows: while it loads the table shows placeholders; a failure replaces it. */
  query: ListQuery;
  failedTitle?: string;
  empty: { title: string; subtitle?: string };
  /** The last column: what can be done with a row. */
  rowActions?: { header: string; cell: (row: Row) => ReactNode };
  /** A row that is busy (its change under way) is dimmed. */
  isBusy?: (row: Row) => boolean;
  testId?: string;
  rowTestId?: string;
  /** Extra classes of the table ("whitespace-nowrap"). */
  className?: string;
  /** Extra classes of every row ("align-top"). */
  rowClassName?: string;
}

const cellClass = "px-3 py-2";

/**
 * A table driven by its columns: headings that sort where a column allows it, and the states of
 * its read — placeholder rows while loading, the failure notice instead of an empty table, the
 * empty message, the rows.
 */
export function DataTable<Row>(props: Props<Row>) {
  const { t, locale } = useI18n();
  const { columns, rows, rowActions, query } = props;
  const [sort, setSort] = useState<{ column: string; direction: SortDirection } | null>(null);
  const sortColumn = columns.find((c) => c.key === sort?.column && c.sortValue);
  const shown = useMemo(
    () => (sort && sortColumn?.sortValue ? sortRows(rows, sortColumn.sortValue, sort.direction, locale) : rows),
    [rows, sort, sortColumn, locale],
  );
  const width = columns.length + (rowActions ? 1 : 0);

  const heading = (column: Column<Row>) => {
    if (!column.sortValue) return column.header;
    const direction = sort?.column === column.key ? sort.direction : undefined;
    const Arrow = direction === "descending" ? ArrowDown : ArrowUp;
    return (
      <button
        type="button"
        className="inline-flex items-center gap-1 font-medium hover:text-[var(--text-primary)]"
        onClick={() => setSort((current) => nextSort(current, column.key))}
        title={t("table.sortBy", { column: column.header })}
      >
        {column.header}
        {direction && <Arrow size={12} aria-hidden="true" />}
      </button>
    );
  };

  const table = (body: ReactNode) => (
    <div className="overflow-x-auto">
      <table className={`w-full text-sm ${props.className ?? ""}`} data-testid={props.testId}>
        <thead>
          <tr className="border-b border-[var(--border)] text-left text-xs text-[var(--text-secondary)]">
            {columns.map((column) => (
              <th
                key={column.key}
                className={`${cellClass} font-medium`}
                aria-sort={sort?.column === column.key ? sort.direction : undefined}
              >
                {heading(column)}
              </th>
            ))}
            {rowActions && <th className={`${cellClass} font-medium`}>{rowActions.header}</th>}
          </tr>
        </thead>
        <tbody>{body}</tbody>
      </table>
    </div>
  );

  const placeholders = table(
    Array.from({ length: 6 }, (_, i) => (
      <tr key={i}>
        <td colSpan={width} className={cellClass}>
          <div className="h-5 animate-pulse rounded bg-[var(--status-neutral-bg)]" />
        </td>
      </tr>
    )),
  );

  return (
    <ListState
      query={query}
      failedTitle={props.failedTitle}
      empty={rows.length === 0 ? props.empty : undefined}
      loading={
        <div aria-busy="true">
          <span className="sr-only">{t("common.loading")}</span>
          {placeholders}
        </div>
      }
    >
      {table(
        shown.map((row) => (
          <tr
            key={props.rowKey(row)}
            className={`border-b border-[var(--border)] ${props.rowClassName ?? ""} ${props.isBusy?.(row) ? "opacity-60" : ""}`}
            data-testid={props.rowTestId}
          >
            {columns.map((column) => (
              <td key={column.key} className={`${cellClass} ${column.className ?? ""}`}>
                {column.cell(row)}
              </td>
            ))}
            {rowActions && <td className={cellClass}>{rowActions.cell(row)}</td>}
          </tr>
        )),
      )}
    </ListState>
  );
}
