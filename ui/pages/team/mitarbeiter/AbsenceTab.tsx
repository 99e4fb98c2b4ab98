import { ChevronLeft, ChevronRight } from "lucide-react";
import { useMemo, useState } from "react";
import { createPortal } from "react-dom";
import { buttonPrimary } from "../../../core/components/controlStyles";
import { ErrorState } from "../../../core/components/ErrorState";
import type { Absence } from "../../../core/data/records";
import { useAbsencesOfStaff } from "../../../core/data/sharedQueries";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { monthGrid, shiftMonth } from "../../../core/format/calendarMonth";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import type { StaffRecord } from "../staffApi";
import { AbsenceDialog } from "./AbsenceDialog";
import { absenceKind, absenceOn, statusKind, type AbsenceKind } from "./absences";
import { shortDay } from "./profileDates";

const kindLabels: Record<AbsenceKind, MessageKey> = {
  vacation: "mitarbeiter.absenceVacation",
  sick: "mitarbeiter.absenceSick",
  unpaid: "mitarbeiter.absenceUnpaid",
  special: "mitarbeiter.absenceSpecial",
  other: "mitarbeiter.absenceOther",
};
const tints: Record<AbsenceKind, { cell: string; dot: string }> = {
  vacation: { cell: "bg-blue-500/15", dot: "bg-blue-500" },
  sick: { cell: "bg-red-500/15", dot: "bg-red-500" },
  unpaid: { cell: "bg-gray-500/15", dot: "bg-gray-500" },
  special: { cell: "bg-purple-500/15", dot: "bg-purple-500" },
  other: { cell: "bg-amber-500/15", dot: "bg-amber-500" },
};
const statusLabels: Record<"approved" | "rejected" | "pending", [MessageKey, string]> = {
  approved: ["mitarbeiter.absenceApproved", "text-[var(--status-success)]"],
  rejected: ["mitarbeiter.absenceRejected", "text-[var(--status-danger)]"],
  pending: ["mitarbeiter.absencePending", "text-[var(--status-warning)]"],
};

export function AbsenceTab({ member }: { member: StaffRecord }) {
  const { t, locale } = useI18n();
  const today = todayIn(useVenueZone());
  const [month, setMonth] = useState(today.slice(0, 7));
  const [adding, setAdding] = useState(false);
  const absences = useAbsencesOfStaff(member.id, Number(today.slice(0, 4)));
  const list = useMemo(() => absences.data ?? [], [absences.data]);
  const grid = monthGrid(month, locale);
  const typeLabel = (a: Absence) => {
    const kind = absenceKind(a.absence_type);
    return kind ? t(kindLabels[kind]) : (a.absence_type ?? "");
  };

  return (
    <div className="flex flex-col gap-4" data-testid="absence-tab">
      <section>
        <div className="mb-2 flex items-center justify-between">
          <button type="button" aria-label={t("field.previousMonth")} onClick={() => setMonth(shiftMonth(month, -1))}>
            <ChevronLeft size={18} />
          </button>
          <span className="font-semibold">{grid.title}</span>
          <button type="button" aria-label={t("field.nextMonth")} onClick={() => setMonth(shiftMonth(month, 1))}>
            <ChevronRight size={18} />
          </button>
        </div>
        <div className="grid grid-cols-7 gap-1 text-center text-xs">
          {grid.weekdays.map((w) => (
            <span key={w} className="text-[var(--text-muted)]">
              {w}
            </span>
          ))}
          {grid.days.map((d) => {
            const absence = d.inMonth ? absenceOn(list, d.day) : undefined;
            const kind = absence ? absenceKind(absence.absence_type) : undefined;
            const isToday = d.day === today;
            return (
              <span
                key={d.day}
                title={absence ? `${d.name}: ${typeLabel(absence)}` : d.name}
                data-absent={kind ?? undefined}
                className={`relative flex h-9 items-center justify-center rounded ${d.inMonth ? "" : "opacity-30"} ${kind ? tints[kind].cell : ""} ${isToday ? `font-bold text-[var(--coral)] ${absence ? "ring-2 ring-[var(--coral)]" : ""}` : ""}`}
              >
                {d.label}
                {kind && <span className={`absolute bottom-1 h-1 w-1 rounded-full ${tints[kind].dot}`} />}
              </span>
            );
          })}
        </div>
        <div className="mt-2 flex flex-wrap gap-3 text-xs text-[var(--text-secondary)]">
          {(["vacation", "sick", "unpaid", "special"] as const).map((k) => (
            <span key={k} className="flex items-center gap-1">
              <span className={`h-2 w-2 rounded-full ${tints[k].dot}`} />
              {t(kindLabels[k])}
            </span>
          ))}
        </div>
      </section>
      <section>
        <div className="mb-2 flex items-center justify-between">
          <h3 className="text-sm font-semibold">{t("mitarbeiter.absenceEntries")}</h3>
          <button type="button" className={buttonPrimary} onClick={() => setAdding(true)}>
            {t("mitarbeiter.addAbsence")}
          </button>
        </div>
        {absences.isLoading ? (
          <div className="h-16 animate-pulse rounded bg-[var(--bg-card-hover)]" />
        ) : absences.error ? (
          <ErrorState error={absences.error} onRetry={() => void absences.refetch()} variant="inline" />
        ) : list.length === 0 ? (
          <p className="text-sm text-[var(--text-muted)]">{t("mitarbeiter.noAbsences")}</p>
        ) : (
          <ul className="flex flex-col gap-2 text-sm">
            {list.map((a) => {
              const kind = absenceKind(a.absence_type);
              const status = statusKind(a.status);
              return (
                <li key={a.id} className="flex flex-wrap items-center gap-2" data-testid="absence-entry">
                  <span
                    className={`rounded-full px-2 py-0.5 text-xs ${kind ? tints[kind].cell : "bg-[var(--status-neutral-bg)]"}`}
                  >
                    {typeLabel(a)}
                  </span>
                  <span>
                    {a.start_date && shortDay(a.start_date, locale, false)} –{" "}
                    {shortDay(a.end_date ?? a.start_date ?? today, locale, true)}
                  </span>
                  {status && <span className={`text-xs ${statusLabels[status][1]}`}>{t(statusLabels[status][0])}</span>}
                </li>
              );
            })}
          </ul>
        )}
      </section>
      {/* Above the drawer, whose slide-in motion would otherwise hold the dialog inside it. */}
      {adding && createPortal(<AbsenceDialog member={member} onClose={() => setAdding(false)} />, document.body)}
    </div>
  );
}
