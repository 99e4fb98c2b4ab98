import { HeartPulse } from "lucide-react";
import { Link } from "react-router";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { usePulseAnalytics } from "../queries";
import { moodScore, moodTrend } from "../rules";

/** Only with a pulse summary of the last month; without one the tile is left out. */
export function MoodTile() {
  const { t } = useI18n();
  const pulse = usePulseAnalytics(1);
  if (!pulse.data) return null;
  const trend = moodTrend(pulse.data.score_trend);
  return (
    <Link
      to="/dashboard/engagement"
      className="flex items-center gap-3 rounded-[var(--radius-lg)] border border-[var(--border)] bg-[var(--bg-card)] p-4 shadow-[var(--shadow-sm)] hover:bg-[var(--bg-card-hover)]"
      data-testid="tile-mood"
    >
      <HeartPulse size={24} className="shrink-0 text-[var(--coral)]" />
      <span className="flex-1">
        <span className="block text-xs text-[var(--text-secondary)]">{t("dashboard.teamMood")}</span>
        <span className="block text-xl font-bold tabular-nums">{moodScore(pulse.data.current_score)}</span>
      </span>
      {trend && (
        <span
          className={`rounded-full px-2 py-0.5 text-xs font-medium ${pulse.data.score_trend > 0 ? "bg-[var(--status-free-bg)] text-[var(--status-free-text)]" : "bg-red-100 text-red-700"}`}
        >
          {trend}
        </span>
      )}
    </Link>
  );
}
