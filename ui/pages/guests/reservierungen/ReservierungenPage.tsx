import { useState } from "react";
import { usePageAction } from "../../../core/shell/pageActions";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Reservation } from "../records";
import { useReservationContext } from "../ReservationProvider";
import { useReservationsDay } from "../queries";
import { ResSubNav } from "../ResSubNav";
import { DayReservations } from "./DayReservations";
import { DeclineDialog } from "./DeclineDialog";
import { DetailPanel } from "./DetailPanel";
import { MonthCalendar } from "./MonthCalendar";
import { NewReservationDialog } from "./NewReservationDialog";
import { StatsBar } from "./StatsBar";
import { useReservationActions } from "./useReservationActions";
import { WeekStrip } from "./WeekStrip";

/** The evening's bookings: see them, confirm or decline, cancel, take one by telephone, close a day. */
export default function ReservierungenPage() {
  const { t } = useI18n();
  const selection = useReservationContext();
  const [view, setView] = useState<"list" | "calendar">("list");
  const [filter, setFilter] = useState("");
  const [declining, setDeclining] = useState<Reservation>();
  const [creating, setCreating] = useState(false);
  const query = useReservationsDay(selection.selectedDate, selection.selectedAreaId, filter);
  const actions = useReservationActions();
  usePageAction("new-reservation", () => setCreating(true));

  const selected = query.data?.reservations.find((r) => r.id === selection.selectedReservationId);
  const viewButton = (value: typeof view, label: "reservierungenPage.viewList" | "reservierungenPage.viewCalendar") => (
    <button
      type="button"
      aria-pressed={view === value}
      onClick={() => setView(value)}
      className={`rounded-[var(--radius-sm)] px-3 py-1 text-sm font-medium ${
        view === value ? "bg-[var(--bg-card)] shadow-[var(--shadow-sm)]" : "text-[var(--text-secondary)]"
      }`}
    >
      {t(label)}
    </button>
  );
  return (
    <div className="flex min-h-0 gap-4">
      <div className="flex min-w-0 flex-1 flex-col gap-4">
        <ResSubNav />
        <div className="inline-flex self-start rounded-[var(--radius-md)] bg-[var(--bg-card-hover)] p-1">
          {viewButton("list", "reservierungenPage.viewList")}
          {viewButton("calendar", "reservierungenPage.viewCalendar")}
        </div>
        {view === "calendar" && <MonthCalendar />}
        <WeekStrip />
        <StatsBar />
        <DayReservations
          date={selection.selectedDate}
          filter={filter}
          onFilter={setFilter}
          query={query}
          selectedId={selection.selectedReservationId}
          onSelect={selection.setSelectedReservationId}
          actions={actions}
          onDecline={setDeclining}
          onNew={() => setCreating(true)}
        />
      </div>
      <aside className="hidden w-64 shrink-0 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4 lg:block">
        <DetailPanel reservation={selected} actions={actions} onDecline={setDeclining} />
      </aside>
      {declining && (
        <DeclineDialog
          onCancel={() => setDeclining(undefined)}
          onDecline={(reason) => {
            actions.reject(declining.id, reason);
            setDeclining(undefined);
          }}
        />
      )}
      <NewReservationDialog
        open={creating}
        onClose={() => setCreating(false)}
        onCreated={(id, date) => {
          selection.setSelectedDate(date);
          selection.setSelectedReservationId(id);
        }}
      />
    </div>
  );
}
