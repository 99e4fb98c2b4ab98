import { useSearchParams } from "react-router";
import { ForecastTab } from "./ForecastTab";
import { PlanTab } from "./PlanTab";
import { ReportsTab } from "./ReportsTab";

type Tab = "prognose" | "personalplanung" | "wochenbericht";

// The tab names are the venue's own German words on every locale.
const tabs: [Tab, string][] = [
  ["prognose", "Prognose"],
  ["personalplanung", "Personalplanung"],
  ["wochenbericht", "Wochenbericht"],
];

const tabOf = (value: string | null): Tab =>
  value === "personalplanung" || value === "wochenbericht" ? value : "prognose";

export default function DieseWochePage() {
  const [params, setParams] = useSearchParams();
  const tab = tabOf(params.get("tab"));
  const choose = (next: Tab) =>
    setParams(
      (current) => {
        const changed = new URLSearchParams(current);
        if (next === "prognose") changed.delete("tab");
        else changed.set("tab", next);
        return changed;
      },
      { replace: true },
    );

  return (
    <div className="flex flex-col gap-4" data-testid="diese-woche-page">
      <nav className="flex flex-wrap gap-1 border-b border-[var(--border)]" role="tablist">
        {tabs.map(([id, label]) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={tab === id}
            className={`border-b-2 px-4 py-2 text-sm font-medium ${tab === id ? "border-[var(--coral)] text-[var(--coral)]" : "border-transparent text-[var(--text-secondary)]"}`}
            onClick={() => choose(id)}
          >
            {label}
          </button>
        ))}
      </nav>
      {tab === "prognose" && <ForecastTab />}
      {tab === "personalplanung" && <PlanTab />}
      {tab === "wochenbericht" && <ReportsTab />}
    </div>
  );
}
