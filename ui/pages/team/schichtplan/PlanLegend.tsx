import { useI18n } from "../../../core/i18n/I18nProvider";
import type { PlanArea } from "./areas";
import type { Figures } from "./grid";

interface Props {
  areas: PlanArea[];
  /** A read view: the person's own shifts are ringed. */
  showOwn: boolean;
}

export function PlanLegend({ areas, showOwn }: Props) {
  const { t } = useI18n();
  return (
    <ul
      className="flex flex-wrap items-center gap-x-4 gap-y-1 text-xs text-[var(--text-secondary)]"
      data-testid="plan-legend"
    >
      {areas.map((a) => (
        <li key={a.label} className="flex items-center gap-1.5" data-testid="legend-area">
          <span className="h-2.5 w-2.5 rounded-full" style={{ background: a.colour }} />
          {a.label}
        </li>
      ))}
      <li className="flex items-center gap-1.5">
        <span className="h-2.5 w-2.5 rounded-full bg-red-600" />
        {t("schichtplan.legendOpen")}
      </li>
      <li className="flex items-center gap-1.5">
        <span
          className="h-3 w-4 rounded-sm border border-dashed"
          style={{ borderColor: "var(--text-secondary)", background: "var(--status-neutral-bg)" }}
        />
        {t("schichtplan.legendDraft")}
      </li>
      <li className="flex items-center gap-1.5">
        <span className="h-2 w-2 rounded-full bg-[var(--status-warning)]" />
        {t("schichtplan.changed")}
      </li>
      <li className="flex items-center gap-1.5">
        <span className="h-3 w-4 rounded-sm border border-dashed border-[#E8736C] bg-[#E8736C]/15" />
        {t("schichtplan.legendAiSuggestion")}
      </li>
      {showOwn && (
        <li className="flex items-center gap-1.5">
          <span className="h-3 w-4 rounded-sm ring-2 ring-[var(--text-primary)]" />
          {t("schichtplan.legendOwn")}
        </li>
      )}
    </ul>
  );
}

/** `weeks` names the weeks the shown days cover: "51", or "51–53" for three. */
export function WeekSummary({ figures, weeks }: { figures: Figures; weeks: string }) {
  const { t } = useI18n();
  if (figures.openCount === 0 && figures.totalHours === 0) return null;
  const chip = "rounded-full px-3 py-1 text-xs font-semibold";
  return (
    <div className="flex flex-wrap gap-2" data-testid="week-summary">
      {figures.openCount > 0 && (
        <span className={`${chip} bg-red-100 text-red-700`}>
          {t(figures.openCount === 1 ? "schichtplan.openShiftsCountOne" : "schichtplan.openShiftsCountMany", {
            count: figures.openCount,
          })}
        </span>
      )}
      {figures.understaffedDays > 0 && (
        <span className={`${chip} bg-amber-100 text-amber-800`}>
          {t(figures.understaffedDays === 1 ? "schichtplan.understaffedDaysOne" : "schichtplan.understaffedDaysMany", {
            count: figures.understaffedDays,
          })}
        </span>
      )}
      <span className={`${chip} bg-[var(--status-neutral-bg)] text-[var(--text-secondary)]`}>
        {t("schichtplan.weekSummary", { week: weeks, hours: figures.totalHours, staff: figures.staffWithShift })}
      </span>
    </div>
  );
}
