import { Fragment, useState } from "react";
import { ChevronDown, ChevronRight, Lock, LockOpen } from "lucide-react";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { formatDay } from "../../../core/format/fieldFormats";
import { formatCents } from "../../../core/format/money";
import { instantText } from "../../../core/format/venueClock";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import type { CashBookEntry } from "./entries";

const badges: Record<string, [MessageKey, string]> = {
  Tagesabschluss: ["kassenbuch.typTagesabschluss", "bg-blue-100 text-blue-800"],
  Ausgabe: ["kassenbuch.typAusgabe", "bg-red-100 text-red-700"],
  Einlage: ["kassenbuch.typEinlage", "bg-green-100 text-green-800"],
  Storno: ["kassenbuch.typStorno", "bg-amber-100 text-amber-800"],
};

function TypeBadge({ type }: { type: string }) {
  const { t } = useI18n();
  const [key, tone] = badges[type] ?? [null, "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]"];
  return <span className={`rounded-full px-2 py-0.5 text-xs font-semibold ${tone}`}>{key ? t(key) : type}</span>;
}

/** The month's entries in the service's order; a row opens its links and its finalisation record. */
export function EntriesTable({ entries }: { entries: readonly CashBookEntry[] }) {
  const { t, locale } = useI18n();
  const clock = useVenueClock();
  const [open, setOpen] = useState<string | null>(null);
  const finalisedText = (e: CashBookEntry) =>
    e.finalizedAt
      ? t("kassenbuch.gobdFinalizedOn", { date: instantText(e.finalizedAt, clock, "weekdayDayTime") }) +
        (e.finalizedBy ? t("kassenbuch.byName", { name: e.finalizedBy }) : "")
      : t("kassenbuch.finalized");
  const columns: MessageKey[] = [
    "kassenbuch.colNr",
    "kassenbuch.colDate",
    "kassenbuch.colType",
    "kassenbuch.colBookingText",
    "kassenbuch.colRevenue",
    "kassenbuch.colExpenses",
    "kassenbuch.kpiBalance",
  ];
  return (
    <div className="overflow-x-auto rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]">
      <table className="w-full text-sm" data-testid="cashbook-table">
        <thead className="text-xs uppercase text-[var(--text-muted)]">
          <tr>
            {columns.map((key) => (
              <th key={key} className="px-3 py-2 text-start font-semibold">
                {t(key)}
              </th>
            ))}
            <th aria-hidden="true" />
            <th aria-hidden="true" />
          </tr>
        </thead>
        <tbody>
          {entries.map((e) => {
            const storno = e.type === "Storno";
            const expanded = open === e.id;
            const toggle = () => setOpen(expanded ? null : e.id);
            return (
              <Fragment key={e.id}>
                <tr
                  className={`cursor-pointer border-t border-[var(--border)] hover:bg-[var(--bg-card-hover)] ${storno ? "bg-amber-50" : ""}`}
                  tabIndex={0}
                  aria-expanded={expanded}
                  onClick={toggle}
                  onKeyDown={(event) => {
                    if (event.key === "Enter" || event.key === " ") {
                      event.preventDefault();
                      toggle();
                    }
                  }}
                  data-testid="cashbook-row"
                >
                  <td className="px-3 py-2 tabular-nums">{e.entryNumber ?? "—"}</td>
                  <td className="px-3 py-2 whitespace-nowrap">{e.date ? formatDay(e.date, locale) : "—"}</td>
                  <td className="px-3 py-2">
                    <TypeBadge type={e.type} />
                  </td>
                  <td className={`px-3 py-2 ${storno ? "text-[var(--text-muted)] line-through" : ""}`}>
                    {e.bookingText}
                  </td>
                  <td className="px-3 py-2 text-end tabular-nums text-green-700">
                    {e.incomeCents !== 0 && `€ ${formatCents(e.incomeCents)}`}
                  </td>
                  <td className="px-3 py-2 text-end tabular-nums text-red-700">
                    {e.expensesCents !== 0 && `€ ${formatCents(e.expensesCents)}`}
                  </td>
                  <td className="px-3 py-2 text-end font-bold tabular-nums">€ {formatCents(e.balanceAfterCents)}</td>
                  <td className="px-2 py-2">
                    {e.finalized ? (
                      <Lock size={14} aria-label={finalisedText(e)}>
                        <title>{finalisedText(e)}</title>
                      </Lock>
                    ) : (
                      <LockOpen size={14} className="opacity-40" aria-label={t("kassenbuch.notFinalized")}>
                        <title>{t("kassenbuch.notFinalized")}</title>
                      </LockOpen>
                    )}
                  </td>
                  <td className="px-2 py-2">{expanded ? <ChevronDown size={14} /> : <ChevronRight size={14} />}</td>
                </tr>
                {expanded && (
                  <tr className="border-t border-[var(--border)] bg-[var(--bg-page)]">
                    <td colSpan={9} className="px-4 py-3 text-sm" data-testid="cashbook-detail">
                      <EntryDetail
                        entry={e}
                        reversed={entries.find((other) => other.id === e.reversesId)?.entryNumber ?? e.reversesId}
                        finalised={e.finalized && e.finalizedAt ? finalisedText(e) : null}
                      />
                    </td>
                  </tr>
                )}
              </Fragment>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}

interface DetailProps {
  entry: CashBookEntry;
  /** The number of the entry this one reverses, or its id when that entry is in another month. */
  reversed: number | string | null;
  finalised: string | null;
}

function EntryDetail({ entry: e, reversed, finalised }: DetailProps) {
  const { t } = useI18n();
  const clock = useVenueClock();
  const lines = [
    reversed !== null ? t("kassenbuch.refersTo", { number: String(reversed) }) : null,
    e.settlementIds.length > 0 ? t("kassenbuch.linkedSettlements", { ids: e.settlementIds.join(", ") }) : null,
    e.kassenschnittId ? t("kassenbuch.kassenschnittId", { id: e.kassenschnittId }) : null,
  ].filter((line): line is string => line !== null);
  return (
    <div className="flex flex-col gap-1">
      {lines.map((line) => (
        <p key={line}>{line}</p>
      ))}
      {finalised && (
        <p className="flex items-center gap-1">
          <Lock size={14} aria-hidden="true" /> {finalised}
        </p>
      )}
      {lines.length === 0 && !finalised && (
        <p className="text-[var(--text-muted)]">{t("kassenbuch.noFurtherDetails")}</p>
      )}
      <p className="mt-2 font-semibold">{t("kassenbuch.auditLog")}</p>
      <p className="text-[var(--text-secondary)]">
        {e.finalized
          ? t("kassenbuch.entryFinalized") +
            (e.finalizedBy ? t("kassenbuch.byName", { name: e.finalizedBy }) : "") +
            (e.finalizedAt ? t("kassenbuch.onDate", { date: instantText(e.finalizedAt, clock, "weekdayDayTime") }) : "")
          : t("kassenbuch.noAuditLogAvailable")}
      </p>
    </div>
  );
}
