import { Inbox } from "lucide-react";
import { useState } from "react";
import { EmptyState } from "../../../core/components/EmptyState";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { ReportFilter } from "../reportsApi";
import { ReportDetail } from "./ReportDetail";
import { ReportList } from "./ReportList";
import { TemplatesTab } from "./TemplatesTab";

export default function MeldungenPage() {
  const { t } = useI18n();
  const [tab, setTab] = useState<"reports" | "templates">("reports");
  const [filter, setFilter] = useState<ReportFilter>({ status: "all", priority: "all" });
  const [selectedId, setSelectedId] = useState<string | null>(null);

  return (
    <div className="flex flex-col gap-4" data-testid="reports-page">
      <nav role="tablist" className="flex gap-1 border-b border-[var(--border)]">
        {(
          [
            ["reports", t("meldungen.tabReports")],
            ["templates", t("meldungen.tabTemplates")],
          ] as const
        ).map(([value, label]) => (
          <button
            key={value}
            type="button"
            role="tab"
            aria-selected={tab === value}
            onClick={() => setTab(value)}
            className={`border-b-2 px-4 py-2 text-sm font-medium ${tab === value ? "border-[var(--coral)] text-[var(--coral)]" : "border-transparent text-[var(--text-secondary)]"}`}
          >
            {label}
          </button>
        ))}
      </nav>
      {tab === "templates" ? (
        <TemplatesTab />
      ) : (
        <div className="flex flex-col gap-4 lg:flex-row lg:items-start">
          {/* On narrow windows the list and the notice take turns. */}
          <div className={`lg:w-[380px] lg:shrink-0 ${selectedId ? "hidden lg:block" : ""}`}>
            <ReportList filter={filter} onFilter={setFilter} selectedId={selectedId} onSelect={setSelectedId} />
          </div>
          <section
            className={`min-w-0 flex-1 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4 ${selectedId ? "" : "hidden lg:block"}`}
          >
            {selectedId ? (
              <>
                <button
                  type="button"
                  className="mb-3 text-sm font-medium text-[var(--coral)] lg:hidden"
                  onClick={() => setSelectedId(null)}
                >
                  {t("meldungen.back")}
                </button>
                {/* A new notice starts on its first tab with an empty comment draft. */}
                <ReportDetail key={selectedId} id={selectedId} />
              </>
            ) : (
              <EmptyState icon={Inbox} message={t("meldungen.selectPrompt")} subtext={t("meldungen.selectHint")} />
            )}
          </section>
        </div>
      )}
    </div>
  );
}
