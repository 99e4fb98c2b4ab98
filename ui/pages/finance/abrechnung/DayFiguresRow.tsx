import { formatCents } from "../../../core/format/money";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { euro } from "../euro";
import { differenceText, withinTolerance, type DayFigures } from "./dayFigures";

function Tile({
  label,
  value,
  sub,
  tone = "",
  testId,
}: {
  label: string;
  value: string;
  sub?: string;
  tone?: string;
  testId?: string;
}) {
  return (
    <div
      className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4"
      data-testid={testId}
    >
      <p className="text-xs font-medium uppercase tracking-wide text-[var(--text-muted)]">{label}</p>
      <p className={`mt-1 text-2xl font-bold tabular-nums ${tone}`}>{value}</p>
      {sub && <p className={`mt-0.5 text-xs ${tone || "text-[var(--text-secondary)]"}`}>{sub}</p>}
    </div>
  );
}

export function DayFiguresRow({ figures }: { figures: DayFigures }) {
  const { t } = useI18n();
  const diff = figures.differenceCents;
  const within = diff !== null && withinTolerance(diff);
  const sub = [
    t("abrechnung.approvedCountSub", { count: figures.approved }),
    figures.notCounted > 0 ? t("abrechnung.notCountedSub", { count: figures.notCounted }) : "",
  ]
    .filter(Boolean)
    .join(" · ");
  return (
    <section className="grid gap-3 sm:grid-cols-2 xl:grid-cols-4">
      <Tile label={t("abrechnung.totalRevenue")} value={euro(figures.totalCents)} sub={sub} testId="figure-total" />
      <Tile label={t("abrechnung.ofWhichCash")} value={euro(figures.cashCents)} />
      <Tile label={t("abrechnung.ofWhichEc")} value={euro(figures.ecCents)} />
      {diff === null ? (
        <Tile
          label={t("abrechnung.cashDifference")}
          value="–"
          sub={t("abrechnung.noKassenschnitt")}
          testId="figure-difference"
        />
      ) : (
        <Tile
          label={t("abrechnung.cashDifference")}
          value={differenceText(diff, formatCents)}
          sub={t(within ? "abrechnung.withinTolerance" : "abrechnung.outsideTolerance")}
          tone={within ? "text-green-700" : "text-red-700"}
          testId="figure-difference"
        />
      )}
    </section>
  );
}
