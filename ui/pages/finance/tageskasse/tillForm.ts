// The till's booking form and closing preview: what is sent, and what the preview shows.
import { parseEuroInput } from "../../../core/format/money";
import type { CashEntry, ExtraCost } from "./tillApi";

export type EntryKind = "bar_cash" | "payout" | "extern";
export const entryKinds: EntryKind[] = ["bar_cash", "payout", "extern"];
export const costCategories = ["wareneinkauf_extern", "gebuehren_abgaben", "personal_extern", "sonstiges"] as const;
/** The booking form offers only these; "kasse" is a till movement, booked as a withdrawal. */
export const paidFromChoices = ["privat", "bank"] as const;

export interface BookingFields {
  kind: EntryKind;
  label: string;
  amount: string;
  countsAsCost: boolean;
  category: string;
  paidFrom: string;
  note: string;
}

export const emptyBooking: BookingFields = {
  kind: "bar_cash",
  label: "",
  amount: "",
  countsAsCost: false,
  category: "wareneinkauf_extern",
  paidFrom: "privat",
  note: "",
};

/** A positive amount in cents, or null. */
export function positiveCents(text: string): number | null {
  const cents = parseEuroInput(text);
  return cents !== undefined && cents > 0 ? cents : null;
}

export const canBook = (f: BookingFields) =>
  positiveCents(f.amount) !== null && (f.kind !== "extern" || f.label.trim() !== "");

export type Booking = { kind: "cash"; body: CashEntry } | { kind: "extern"; body: ExtraCost };

export function bookingOf(f: BookingFields, dayId: string): Booking | null {
  const cents = positiveCents(f.amount);
  if (cents === null || !canBook(f)) return null;
  const note = f.note.trim() ? { note: f.note.trim() } : {};
  if (f.kind === "extern") {
    return {
      kind: "extern",
      body: {
        business_day_id: dayId,
        label: f.label.trim(),
        amount_cents: cents,
        category: f.category,
        paid_from: f.paidFrom,
        ...note,
      },
    };
  }
  const cost =
    f.kind === "payout" && f.countsAsCost ? { counts_as_cost: true as const, cost_category: f.category } : {};
  return { kind: "cash", body: { business_day_id: dayId, source_type: f.kind, amount_cents: cents, ...note, ...cost } };
}

/** After a booking went through: the typed figures go, the choices stay for the next one. */
export const afterBooking = (f: BookingFields): BookingFields => ({
  ...f,
  amount: "",
  note: "",
  label: "",
  countsAsCost: false,
});

/** What the closing dialog previews for a typed count (empty: the declared figures). */
export function closingPreview(
  countText: string,
  expectedCents: number,
  declaredCents: number,
  discrepancyCents: number,
) {
  const counted = countText.trim() === "" ? null : (parseEuroInput(countText) ?? null);
  return counted === null
    ? {
        counted: null,
        shownCents: declaredCents,
        differenceCents: discrepancyCents,
        unreadable: countText.trim() !== "",
      }
    : { counted, shownCents: counted, differenceCents: counted - expectedCents, unreadable: false };
}
