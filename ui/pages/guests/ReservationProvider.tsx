import { createContext, use, useMemo, useState, type ReactNode } from "react";
import { today } from "../../core/format/dates";

export interface ReservationSelection {
  /** "yyyy-MM-dd". */
  selectedDate: string;
  selectedReservationId: string | null;
  selectedAreaId: string | null;
  setSelectedDate: (date: string) => void;
  setSelectedReservationId: (id: string | null) => void;
  setSelectedAreaId: (id: string | null) => void;
}

const ReservationContext = createContext<ReservationSelection | null>(null);

/**
 * The day, reservation and area the reservation screens share. It wraps the dashboard, so the
 * choice survives moving between its pages and starts afresh when the dashboard is entered anew.
 */
export function ReservationProvider({ children }: { children: ReactNode }) {
  const [selectedDate, setSelectedDate] = useState(today);
  const [selectedReservationId, setSelectedReservationId] = useState<string | null>(null);
  const [selectedAreaId, setSelectedAreaId] = useState<string | null>(null);
  const value = useMemo(
    () => ({
      selectedDate,
      selectedReservationId,
      selectedAreaId,
      setSelectedDate,
      setSelectedReservationId,
      setSelectedAreaId,
    }),
    [selectedDate, selectedReservationId, selectedAreaId],
  );
  return <ReservationContext value={value}>{children}</ReservationContext>;
}

export function useReservationContext(): ReservationSelection {
  const value = use(ReservationContext);
  if (!value) throw new Error("useReservationContext must be inside ReservationProvider");
  return value;
}
