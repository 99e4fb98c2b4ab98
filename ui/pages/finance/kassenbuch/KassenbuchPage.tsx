import { ChevronLeft, ChevronRight, FileText, Plus, Wifi, WifiOff } from "lucide-react";
import { useState } from "react";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { ListState } from "../../../core/components/ListState";
import {
  useKassenbuchBalance,
  useKassenbuchDaily,
  useKassenbuchMonth,
  useKassenbuchSummary,
  useKassenschnitt,
  usePurchases,
} from "../../../core/data/sharedQueries";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { monthGrid, shiftMonth } from "../../../core/format/calendarMonth";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { businessDay } from "../businessDay";
import { euro } from "../euro";
import { monthDays } from "../exporte/months";
import { DatevDialog } from "./DatevDialog";
import { balanceSeries, entriesOf, monthRevenueCents, revenueSeries, seriesStats, syncState } from "./entries";
import { EntriesTable } from "./EntriesTable";
import { PurchaseDialog } from "./PurchaseDialog";
import { PurchasesTable } from "./PurchasesTable";
import { Sparkline } from "./Sparkline";

const tile = "rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4";
const tileLabel = "text-xs font-medium uppercase tracking-wide text-[var(--text-muted)]";

/** The venue's bound cash book, a month at a time, with the purchases paid from the till. */
export default function KassenbuchPage() {
  const { t, locale } = useI18n();
  const zone = useVenueZone();
  const today = businessDay(zone);
  const [month, setMonth] = useState(() => today.slice(0, 7));
  const [tab, setTab] = useState<"entries" | "purchases">("entries");
  const [dialog, setDialog] = useState<"purchase" | "datev" | null>(null);
  const { from, to } = monthDays(month);
  const monthTitle = monthGrid(month, locale).title;

  const entriesQuery = useKassenbuchMonth(month);
  const balance = useKassenbuchBalance();
  const purchases = usePurchases(month);
  const summary = useKassenbuchSummary(from, to);
  const daily = useKassenbuchDaily(from, to);
  const todaysReport = useKassenschnitt(today);

  const entries = entriesOf(entriesQuery.data);
  // The balance tile shows balances only; the month's revenue has its own tile and line.
  const balances = balanceSeries(entries).map((p) => p.cents);
  const stats = seriesStats(balances);
  const revenue = revenueSeries(daily.data).map((p) => p.cents);
  const sync = syncState(todaysReport.data);

  return (
    <div className="flex flex-col gap-5" data-testid="kassenbuch-page">
      <header className="flex flex-wrap items-center justify-between gap-3">
        <h1 className="text-2xl font-bold">{t("nav.kassenbuch")}</h1>
        <div className="flex items-center gap-2">
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => setMonth((m) => shiftMonth(m, -1))}
            aria-label={t("kassenbuch.previousMonth")}
          >
            <ChevronLeft size={16} />
          </button>
          <span className="min-w-40 text-center font-semibold" data-testid="kassenbuch-month">
            {monthTitle}
          </span>
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => setMonth((m) => shiftMonth(m, 1))}
            aria-label={t("kassenbuch.nextMonth")}
          >
            <ChevronRight size={16} />
          </button>
          <button type="button" className={buttonSecondary} onClick={() => setDialog("datev")} data-testid="datev-open">
            <FileText size={16} aria-hidden="true" /> {t("kassenbuch.datevExportTitle")}
          </button>
        </div>
      </header>

      <p
        className={`flex items-center gap-2 rounded-[var(--radius-sm)] px-3 py-2 text-sm ${
          sync === "synced"
            ? "bg-green-50 text-green-800"
            : sync === "unmatched"
              ? "bg-amber-50 text-amber-800"
              : "bg-[var(--status-neutral-bg)] text-[var(--status-neutral-text)]"
        }`}
        data-testid="sync-banner"
      >
        {sync === "waiting" ? <WifiOff size={16} aria-hidden="true" /> : <Wifi size={16} aria-hidden="true" />}
        {t(
          sync === "synced"
            ? "kassenbuch.orderbirdSynced"
            : sync === "unmatched"
              ? "kassenbuch.orderbirdUnvalidated"
              : "kassenbuch.orderbirdWaiting",
        )}
      </p>

      <section className="grid gap-3 sm:grid-cols-2 xl:grid-cols-4">
        <div className={tile} data-testid="kpi-balance">
          <p className={tileLabel}>{t("kassenbuch.kpiBalance")}</p>
          <div className="flex items-end justify-between gap-2">
            <p className="mt-1 text-2xl font-bold tabular-nums">{euro(balance.data?.kassenbestand_cents ?? 0)}</p>
            <Sparkline values={balances} />
          </div>
          {stats && (
            <p className="mt-1 text-xs text-[var(--text-secondary)] tabular-nums">
              ↑ {euro(stats.high)} · ↓ {euro(stats.low)} · ⌀ {euro(stats.average)}
            </p>
          )}
        </div>
        <div className={tile}>
          <p className={tileLabel}>{t("kassenbuch.kpiRevenue")}</p>
          <div className="flex items-end justify-between gap-2">
            <p className="mt-1 text-2xl font-bold tabular-nums text-green-700">
              {euro(monthRevenueCents(summary.data, entries))}
            </p>
            <Sparkline values={revenue} />
          </div>
        </div>
        <div className={tile}>
          <p className={tileLabel}>{t("kassenbuch.kpiExpenses")}</p>
          <p className="mt-1 text-2xl font-bold tabular-nums text-red-700">
            {euro(entries.reduce((sum, e) => sum + e.expensesCents, 0))}
          </p>
        </div>
        <div className={tile}>
          <p className={tileLabel}>{t("kassenbuch.kpiEntryCount")}</p>
          <p className="mt-1 text-2xl font-bold tabular-nums">{entries.length}</p>
        </div>
      </section>

      <div className="flex flex-wrap items-center justify-between gap-3">
        <nav
          className="inline-flex gap-1 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-1"
          role="tablist"
        >
          {(["entries", "purchases"] as const).map((id) => (
            <button
              key={id}
              type="button"
              role="tab"
              aria-selected={tab === id}
              className={`rounded-[var(--radius-sm)] px-3 py-1.5 text-sm font-medium ${tab === id ? "bg-[var(--coral)] text-white" : "hover:bg-[var(--bg-card-hover)]"}`}
              onClick={() => setTab(id)}
            >
              {t(id === "entries" ? "nav.kassenbuch" : "kassenbuch.tabPurchases")}
            </button>
          ))}
        </nav>
        {tab === "purchases" && (
          <button
            type="button"
            className={buttonPrimary}
            onClick={() => setDialog("purchase")}
            data-testid="purchase-open"
          >
            <Plus size={16} aria-hidden="true" /> {t("kassenbuch.addPurchaseTitle")}
          </button>
        )}
      </div>

      {tab === "entries" ? (
        <ListState
          query={entriesQuery}
          failedTitle={t("kassenbuch.loadErrorEntries")}
          empty={entries.length === 0 ? { title: t("kassenbuch.noEntriesForMonth", { month: monthTitle }) } : undefined}
        >
          <EntriesTable entries={entries} />
        </ListState>
      ) : (
        <ListState
          query={purchases}
          failedTitle={t("kassenbuch.loadErrorPurchases")}
          empty={
            purchases.data?.length === 0
              ? { title: t("kassenbuch.noPurchasesForMonth", { month: monthTitle }) }
              : undefined
          }
        >
          <PurchasesTable purchases={purchases.data ?? []} />
        </ListState>
      )}

      {dialog === "purchase" && <PurchaseDialog onClose={() => setDialog(null)} />}
      {dialog === "datev" && <DatevDialog month={month} onClose={() => setDialog(null)} />}
    </div>
  );
}
