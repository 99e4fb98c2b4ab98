import { useI18n } from "../../../core/i18n/I18nProvider";
import { areaFilters, type Figures } from "./grid";

const legendKeys = {
  Bar: "schichtplan.bereichBar",
  Service: "schichtplan.bereichService",
  Küche: "schichtplan.bereichKueche",
  Garderobe: "schichtplan.bereichGarderobe",
} as const;

export function PlanLegend() {
  const { t } = useI18n();
  return (
    <ul className="flex flex-wrap items-center gap-4 text-xs text-[var(--text-secondary)]">
      {areaFilters
        .filter((f) => f.value !== "Alle")
        .map((f) => (
          <li key={f.value} className="flex items-center gap-1.5">
            <span className="h-2.5 w-2.5 rounded-full" style={{ background: f.colour }} />
            {t(legendKeys[f.value as keyof typeof legendKeys])}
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
        <span className="h-3 w-4 rounded-sm border border-dashed border-[#E8736C] bg-[#E8736C]/15" />
        {t("schichtplan.legendAiSuggestion")}
      </li>
    </ul>
  );
}

export function WeekSummary({ figures, weekNumber }: { figures: Figures; weekNumber: number }) {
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
        {t("schichtplan.weekSummary", { week: weekNumber, hours: figures.totalHours, staff: figures.staffWithShift })}
      </span>
    </div>
  );
}
