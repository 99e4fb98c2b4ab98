import { ErrorState } from "../../../core/components/ErrorState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { TrainingAssignment } from "../staffApi";
import { numericDay } from "./profileDates";

interface Props {
  query: { isLoading: boolean; error: unknown; data?: TrainingAssignment[] };
}

/** A member's courses: done, overdue or still to do, each with the line that says when. */
export function TrainingList({ query }: Props) {
  const { t, locale } = useI18n();
  if (query.isLoading) return <div className="h-8 animate-pulse rounded bg-[var(--bg-card-hover)]" />;
  if (query.error) return <ErrorState error={query.error} variant="inline" />;
  const line = (a: TrainingAssignment): [string, string] => {
    if (a.status === "completed" && a.completed_at)
      return [
        t("mitarbeiter.trainingCompletedOn", { date: numericDay(a.completed_at, locale) }),
        "text-[var(--status-success)]",
      ];
    if (a.status === "overdue") return [t("mitarbeiter.trainingOverdue"), "text-[var(--status-danger)]"];
    const amber = "text-[var(--status-warning)]";
    if (a.days_remaining !== undefined) return [t("mitarbeiter.trainingDaysLeft", { count: a.days_remaining }), amber];
    if (a.due_date) return [t("mitarbeiter.trainingDueOn", { date: numericDay(a.due_date, locale) }), amber];
    return [t("mitarbeiter.trainingPending"), amber];
  };
  return (
    <ul className="flex flex-col gap-1.5 text-sm">
      {(query.data ?? []).map((a) => {
        const [text, tone] = line(a);
        return (
          <li key={a.id || a.course_name} className="flex items-start gap-2">
            <span aria-hidden="true">{a.status === "completed" ? "✅" : a.status === "overdue" ? "❌" : "⏳"}</span>
            <span>
              <span className="block">{a.course_name}</span>
              <span className={`text-xs ${tone}`}>{text}</span>
            </span>
          </li>
        );
      })}
    </ul>
  );
}
