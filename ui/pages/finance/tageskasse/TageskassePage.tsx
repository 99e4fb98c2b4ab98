import { ChevronLeft, ChevronRight } from "lucide-react";
import { useState } from "react";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { DateField } from "../../../core/components/DateField";
import { ErrorState } from "../../../core/components/ErrorState";
import { Field } from "../../../core/components/Field";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { plusDays } from "../../../core/format/dates";
import { formatDay } from "../../../core/format/fieldFormats";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { businessDay } from "../businessDay";
import { AmountInput } from "./AmountInput";
import { BookingForm } from "./BookingForm";
import { CloseDayDialog } from "./CloseDayDialog";
import { KassensturzCard } from "./KassensturzCard";
import { statusLook } from "./labels";
import { TagesgewinnCard } from "./TagesgewinnCard";
import { positiveCents } from "./tillForm";
import { useCurrentDay, useDayByDate, useDaySummary, useOpenDay } from "./tillQueries";

/** One business day of the till: open it with a float, book, watch cash and profit, close it. */
export default function TageskassePage() {
  const { t, locale } = useI18n();
  const zone = useVenueZone();
  const current = useCurrentDay();
  const currentDate = current.data?.business_date || businessDay(zone);
  const [picked, setPicked] = useState<string | null>(null);
  const day = picked && picked < currentDate ? picked : currentDate;
  const onCurrent = day === currentDate;

  const byDate = useDayByDate(current.isLoading ? undefined : day);
  const businessDayRecord = byDate.data ?? null;
  const summary = useDaySummary(businessDayRecord?.id);
  const [openForm, setOpenForm] = useState(false);
  const [float, setFloat] = useState("200,00");
  const [bookingOpen, setBookingOpen] = useState(false);
  const [closing, setClosing] = useState(false);
  const open = useOpenDay();

  const status = summary.data?.status || businessDayRecord?.status || "open";
  const [statusKey, statusTone] = statusLook(status);
  const loading = current.isLoading || byDate.isLoading || (businessDayRecord !== null && summary.isLoading);
  const failed = byDate.error ? byDate : summary.error ? summary : null;
  const dayIsOpen = businessDayRecord !== null && status === "open";

  const move = (by: number) => setPicked(plusDays(day, by));
  const submitOpen = () => {
    const cents = positiveCents(float);
    if (cents !== null) open.mutate(cents, { onSuccess: () => setOpenForm(false) });
  };

  return (
    <div className="flex flex-col gap-5" data-testid="tageskasse-page">
      <header className="flex flex-wrap items-center justify-between gap-3">
        <div className="flex items-center gap-3">
          <h1 className="text-2xl font-bold">{t("tageskasse.title")}</h1>
          {(businessDayRecord || summary.data) && (
            <span className={`rounded-full px-2 py-0.5 text-xs font-semibold ${statusTone}`} data-testid="till-status">
              {t(statusKey)}
            </span>
          )}
        </div>
        <div className="flex flex-wrap items-center gap-2">
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => move(-1)}
            aria-label={t("tageskasse.prevDay")}
            title={t("tageskasse.prevDay")}
          >
            <ChevronLeft size={16} />
          </button>
          <DateField
            value={day}
            onChange={(d) => d && setPicked(d)}
            today={currentDate}
            testId="till-day"
            aria-label={t("field.day")}
          />
          <button
            type="button"
            className={buttonSecondary}
            onClick={() => move(1)}
            disabled={onCurrent}
            aria-label={t("tageskasse.nextDay")}
            title={t("tageskasse.nextDay")}
            data-testid="till-next"
          >
            <ChevronRight size={16} />
          </button>
          {!onCurrent && (
            <button type="button" className={buttonSecondary} onClick={() => setPicked(null)}>
              {t("tageskasse.today")}
            </button>
          )}
          {onCurrent && !loading && !failed && businessDayRecord === null && (
            <button
              type="button"
              className={buttonPrimary}
              onClick={() => setOpenForm((o) => !o)}
              data-testid="till-open-toggle"
            >
              {t("tageskasse.openDay")}
            </button>
          )}
          {dayIsOpen && (
            <>
              <button
                type="button"
                className={buttonSecondary}
                onClick={() => setBookingOpen((o) => !o)}
                data-testid="till-book-toggle"
              >
                {t("tageskasse.addEntry")}
              </button>
              <button
                type="button"
                className={buttonPrimary}
                disabled={!summary.data}
                onClick={() => setClosing(true)}
                data-testid="till-close"
              >
                {t("tageskasse.closeDay")}
              </button>
            </>
          )}
        </div>
      </header>

      {open.errorText && (
        <p
          role="alert"
          className="rounded-[var(--radius-sm)] bg-red-50 px-3 py-2 text-sm text-red-700"
          data-testid="till-write-error"
        >
          {open.errorText}
        </p>
      )}

      {openForm && businessDayRecord === null && (
        <section className="flex flex-wrap items-end gap-3 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4">
          <Field label={t("tageskasse.startingFloat")} className="w-48">
            <AmountInput
              value={float}
              onChange={setFloat}
              placeholder={t("tageskasse.amountPlaceholder")}
              testId="till-float"
            />
          </Field>
          <button
            type="button"
            className={buttonPrimary}
            disabled={positiveCents(float) === null || open.isPending}
            onClick={submitOpen}
            data-testid="till-open"
          >
            {t("tageskasse.open")}
          </button>
        </section>
      )}

      {dayIsOpen && bookingOpen && businessDayRecord && <BookingForm dayId={businessDayRecord.id} />}

      {loading ? (
        <div className="grid gap-4 lg:grid-cols-2">
          {[0, 1].map((i) => (
            <div
              key={i}
              className="h-64 animate-pulse rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-4 text-sm text-[var(--text-muted)]"
            >
              {t("tageskasse.loadingBusinessDay")}
            </div>
          ))}
        </div>
      ) : failed ? (
        <ErrorState error={failed.error} onRetry={() => void failed.refetch()} retrying={failed.isFetching} />
      ) : businessDayRecord === null ? (
        !openForm && (
          <p
            className="rounded-[var(--radius-md)] border border-dashed border-[var(--border-strong)] p-6 text-center text-sm text-[var(--text-secondary)]"
            data-testid="till-no-day"
          >
            {onCurrent ? t("tageskasse.noOpenDayHint") : t("tageskasse.noDayOnDate", { date: formatDay(day, locale) })}
          </p>
        )
      ) : (
        summary.data && (
          <div className="grid gap-4 lg:grid-cols-2">
            <KassensturzCard summary={summary.data} dayStatus={businessDayRecord.status} />
            <TagesgewinnCard summary={summary.data} />
          </div>
        )
      )}

      {closing && businessDayRecord && summary.data && (
        <CloseDayDialog dayId={businessDayRecord.id} summary={summary.data} onClose={() => setClosing(false)} />
      )}
    </div>
  );
}
