import { Minus, Plus, X } from "lucide-react";
import { useState } from "react";
import { DateField } from "../../../core/components/DateField";
import { inputBase, inputClass } from "../../../core/components/controlStyles";
import type { MessageKey } from "../../../core/i18n/keys";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useAreas } from "../areaQueries";
import { TagBadge } from "../StammkundeBadge";
import {
  atLeastOne,
  bookingDurations,
  bookingTimes,
  fixedTags,
  quickPartySizes,
  withTag,
  type BookingForm,
  type RequiredField,
} from "./newReservation";

const salutationLabels: Record<string, MessageKey> = {
  Herr: "newReservationModal.salutationMr",
  Frau: "newReservationModal.salutationMs",
  Divers: "newReservationModal.salutationDiverse",
  ohne: "newReservationModal.salutationNone",
};
const fixedTagLabels: Record<(typeof fixedTags)[number], MessageKey> = {
  Stammgast: "newReservationModal.tagRegular",
  "NO SHOW": "newReservationModal.tagNoShow",
  VIP: "newReservationModal.tagVip",
};

interface Props {
  form: BookingForm;
  onChange: (change: Partial<BookingForm>) => void;
  /** Fields marked after a refused send; `attempt` restarts their shake. */
  missing: ReadonlySet<RequiredField>;
  attempt: number;
}

/** Step two: the guest on the left, the booking on the right. */
export function BookingFields({ form, onChange, missing, attempt }: Props) {
  const { t } = useI18n();
  const areas = useAreas();
  const [tagText, setTagText] = useState("");
  const mark = (field: RequiredField) =>
    missing.has(field)
      ? {
          "aria-invalid": true as const,
          className: `${inputClass} !border-[#a13d39] animate-shake`,
          key: `${field}-${attempt}`,
        }
      : { className: inputClass };
  const heading = "text-xs font-semibold tracking-wide text-[var(--text-muted)] uppercase";
  const chip = (on: boolean) =>
    `rounded-full px-2.5 py-1 text-xs font-medium ${
      on
        ? "bg-[var(--text-primary)] text-[var(--bg-card)]"
        : "border border-[var(--border)] hover:bg-[var(--bg-card-hover)]"
    }`;
  const text = (field: "first_name" | "last_name" | "phone" | "email", placeholder: MessageKey, type = "text") => (
    <input
      type={type}
      {...(field === "email" ? { className: inputClass } : mark(field))}
      value={form[field]}
      placeholder={t(placeholder)}
      aria-label={t(placeholder)}
      onChange={(e) => onChange({ [field]: e.target.value })}
      data-testid={`booking-${field}`}
    />
  );
  return (
    <div className="grid gap-5 md:grid-cols-2">
      <section className="flex flex-col gap-2">
        <h3 className={heading}>{t("newReservationModal.contactHeading")}</h3>
        <select
          className={inputClass}
          value={form.salutation}
          onChange={(e) => onChange({ salutation: e.target.value })}
          aria-label={t("newReservationModal.salutationPlaceholder")}
          data-testid="booking-salutation"
        >
          <option value="">{t("newReservationModal.salutationPlaceholder")}</option>
          {Object.entries(salutationLabels).map(([value, label]) => (
            <option key={value} value={value}>
              {t(label)}
            </option>
          ))}
        </select>
        {text("first_name", "buchungsWidget.firstNamePlaceholder")}
        {text("last_name", "guests.lastNameRequired")}
        {text("phone", "guests.phoneRequired", "tel")}
        {text("email", "buchungsWidget.emailPlaceholder", "email")}
        {form.tags.length > 0 && (
          <div className="flex flex-wrap gap-1">
            {form.tags.map((tag) => (
              <span key={tag} className="inline-flex items-center">
                <TagBadge tag={tag} />
                <button
                  type="button"
                  aria-label={t("guests.removeTag", { tag })}
                  onClick={() => onChange({ tags: withTag(form.tags, tag, false) })}
                  className="ml-0.5 rounded-full p-0.5 text-[var(--text-muted)] hover:bg-[var(--bg-card-hover)]"
                >
                  <X size={10} />
                </button>
              </span>
            ))}
          </div>
        )}
        <input
          className={inputClass}
          value={tagText}
          placeholder={t("newReservationModal.addTagPlaceholder")}
          onChange={(e) => setTagText(e.target.value)}
          onKeyDown={(e) => {
            if (e.key !== "Enter") return;
            e.preventDefault();
            if (tagText.trim()) onChange({ tags: withTag(form.tags, tagText) });
            setTagText("");
          }}
          data-testid="booking-tag"
        />
        <div className="flex flex-wrap gap-1.5">
          {fixedTags.map((tag) => {
            const on = form.tags.includes(tag);
            return (
              <button
                key={tag}
                type="button"
                aria-pressed={on}
                className={chip(on)}
                onClick={() => onChange({ tags: withTag(form.tags, tag, !on) })}
              >
                {t(fixedTagLabels[tag])}
              </button>
            );
          })}
        </div>
        <label className="flex items-center gap-2 text-sm">
          <input
            type="checkbox"
            checked={form.email_opt_in}
            onChange={(e) => onChange({ email_opt_in: e.target.checked })}
          />
          {t("newReservationModal.emailOptInLabel")}
        </label>
      </section>
      <section className="flex flex-col gap-3">
        <h3 className={heading}>{t("newReservationModal.reservationHeading")}</h3>
        <div className="flex flex-wrap gap-2">
          <DateField
            value={form.date}
            onChange={(day) => day && onChange({ date: day })}
            aria-label={t("field.day")}
            testId="booking-date"
          />
          <select
            className={`${inputBase} w-24`}
            value={form.time}
            onChange={(e) => onChange({ time: e.target.value })}
            aria-label={t("field.time")}
            data-testid="booking-time"
          >
            {bookingTimes.map((time) => (
              <option key={time}>{time}</option>
            ))}
          </select>
          <select
            className={`${inputBase} w-28`}
            value={form.duration_minutes}
            onChange={(e) => onChange({ duration_minutes: Number(e.target.value) })}
            aria-label={t("guests.durationLabel")}
            data-testid="booking-duration"
          >
            {bookingDurations.map((minutes) => (
              <option key={minutes} value={minutes}>
                {minutes} {t("common.minutesShort")}
              </option>
            ))}
          </select>
        </div>
        <div className="flex flex-col gap-1.5">
          <span className="text-sm text-[var(--text-secondary)]">{t("guestDetail.partySizeLabel")}</span>
          <div className="flex items-center gap-3">
            <button
              type="button"
              aria-label={t("guests.fewerGuests")}
              onClick={() => onChange({ party_size: atLeastOne(form.party_size - 1) })}
              className="rounded-full border border-[var(--border-strong)] p-1.5"
            >
              <Minus size={14} />
            </button>
            <span className="w-8 text-center text-xl font-bold tabular-nums" data-testid="booking-party-size">
              {form.party_size}
            </span>
            <button
              type="button"
              aria-label={t("guests.moreGuests")}
              onClick={() => onChange({ party_size: form.party_size + 1 })}
              className="rounded-full border border-[var(--border-strong)] p-1.5"
            >
              <Plus size={14} />
            </button>
          </div>
          <div className="flex flex-wrap gap-1.5">
            {quickPartySizes.map((size) => (
              <button
                key={size}
                type="button"
                aria-pressed={form.party_size === size}
                className={chip(form.party_size === size)}
                onClick={() => onChange({ party_size: size })}
              >
                {size}
              </button>
            ))}
          </div>
        </div>
        <div className="flex flex-col gap-1.5">
          <span className="text-sm text-[var(--text-secondary)]">{t("guests.areaLabel")}</span>
          <div
            key={missing.has("area_id") ? `area-${attempt}` : "area"}
            className={`flex flex-wrap gap-1.5 ${missing.has("area_id") ? "animate-shake rounded-[var(--radius-sm)] p-1 ring-1 ring-[#a13d39]" : ""}`}
          >
            {(areas.data ?? []).map((area) => (
              <button
                key={area.id}
                type="button"
                aria-pressed={form.area_id === area.id}
                className={`${chip(form.area_id === area.id)} inline-flex items-center gap-1`}
                onClick={() => onChange({ area_id: area.id })}
                data-testid="booking-area"
              >
                {area.name}
                {!area.online_bookable && <span className="h-1.5 w-1.5 rounded-full bg-amber-500" aria-hidden="true" />}
              </button>
            ))}
          </div>
          {areas.error ? (
            <p role="alert" className="text-xs text-[var(--status-danger)]">
              {t("guests.areasFailed")}
            </p>
          ) : null}
          {missing.has("area_id") && (
            <p className="text-xs text-[#a13d39]">{t("newReservationModal.areaRequiredError")}</p>
          )}
        </div>
        <textarea
          className={inputClass}
          rows={2}
          value={form.notes}
          placeholder={t("newReservationModal.notesPlaceholder")}
          onChange={(e) => onChange({ notes: e.target.value })}
          data-testid="booking-notes"
        />
      </section>
    </div>
  );
}
