import { AlertTriangle, Info, Minus, Plus, Search } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { ApiError } from "../../../core/api/ApiError";
import { Avatar } from "../../../core/components/Avatar";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { DateField } from "../../../core/components/DateField";
import { Dialog } from "../../../core/components/Dialog";
import { ErrorState } from "../../../core/components/ErrorState";
import { Field } from "../../../core/components/Field";
import { TimeField } from "../../../core/components/TimeField";
import { useStaffList } from "../../../core/data/sharedQueries";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { todayIn } from "../../../core/format/zonedTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { creationAreas, daysOfRange, dialogHours, isLongShift, nextBreak, rankStaff } from "./createPlan";
import { useCreateShifts } from "./useCreateShifts";

interface Props {
  open: boolean;
  onClose: () => void;
  defaultDate?: string;
  defaultArea?: string;
}

const swatches = ["#E8736C", "#2dd4bf", "#a78bfa", "#fbbf24", "#60a5fa", "#86efac"];
const repeatKeys = ["schichtplan.repeatOnce", "schichtplan.repeatDaily", "schichtplan.repeatWeekly"] as const;

/**
 * Creates one shift per day over a range and can assign staff to each. Stays mounted while its
 * screen is open, so times, staff need, break and choices survive between openings.
 */
export function AddShiftModal({ open, onClose, defaultDate, defaultArea }: Props) {
  const { t } = useI18n();
  const staffQuery = useStaffList();
  const creation = useCreateShifts();
  const today = todayIn(useVenueZone());
  const [area, setArea] = useState(defaultArea ?? "");
  // Times "HH:MM" and days "yyyy-MM-dd"; null while a field holds text that cannot be read.
  const [start, setStart] = useState<string | null>("17:00");
  const [end, setEnd] = useState<string | null>("22:00");
  const [firstDay, setFirstDay] = useState<string | null>(defaultDate ?? today);
  const [lastDay, setLastDay] = useState<string | null>(defaultDate ?? today);
  const [required, setRequired] = useState(1);
  const [breakMinutes, setBreakMinutes] = useState(0);
  const [ticked, setTicked] = useState<string[]>([]);
  const [search, setSearch] = useState("");
  const [more, setMore] = useState(false);
  const [notes, setNotes] = useState("");
  const [repeat, setRepeat] = useState(0);
  const [colour, setColour] = useState(swatches[0]);

  const { clearError } = creation;
  useEffect(() => {
    if (!open) return;
    const day = defaultDate ?? today;
    setFirstDay(day);
    setLastDay(day);
    if (defaultArea) setArea(defaultArea);
    clearError();
    // Only an opening resets the range; the rest keeps its last values.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  const ranked = useMemo(() => rankStaff(staffQuery.data ?? [], area, search), [staffQuery.data, area, search]);
  if (!open) return null;

  const complete = start && end && firstDay && lastDay ? { start, end, firstDay, lastDay } : null;
  const days = complete ? daysOfRange(complete.firstDay, complete.lastDay) : [];
  const hours = complete ? dialogHours(complete.start, complete.end) : 0;
  const toggle = (id: string) =>
    setTicked((list) => (list.includes(id) ? list.filter((x) => x !== id) : [...list, id]));

  const submit = async () => {
    if (!complete) return;
    const ok = await creation.run({ area, ...complete, required, breakMinutes, notes }, ticked);
    if (ok) onClose();
  };

  const failure = creation.error;
  const failureText = !failure
    ? ""
    : failure instanceof ApiError
      ? failure.status === 403
        ? t("api.forbidden")
        : `${t("schichtplan.createFailedWithStatus", { status: failure.status })}${/^Fehler \d+$/.test(failure.message) ? "" : ` ${failure.message}`}`
      : t("schichtplan.createFailedGeneric");

  const action = (
    <button
      type="button"
      className={buttonPrimary}
      disabled={!area || !complete || creation.working}
      onClick={submit}
      data-testid="create-shifts"
    >
      {creation.working
        ? t("common.saving")
        : days.length > 1
          ? t("schichtplan.createShiftsCta", { count: days.length })
          : t("schichtplan.addShiftCta")}
    </button>
  );

  return (
    <Dialog
      title={t("schichtplan.addShiftTitle")}
      onClose={onClose}
      actions={action}
      error={failureText}
      width={560}
      testId="add-shift-dialog"
    >
      <div className="flex flex-col gap-4">
        <select
          className={inputClass}
          value={area}
          onChange={(e) => setArea(e.target.value)}
          aria-label={t("schichtplan.fieldArbeitsbereich")}
        >
          <option value="">{t("schichtplan.selectAreaPlaceholder")}</option>
          {creationAreas.map((a) => (
            <option key={a} value={a}>
              {a}
            </option>
          ))}
        </select>

        <div className="flex flex-wrap items-end gap-3">
          <Field label={t("schichtplan.fieldVon")}>
            <TimeField value={start} onChange={setStart} testId="start-time" />
          </Field>
          <Field label={t("schichtplan.fieldBis")}>
            <TimeField value={end} onChange={setEnd} testId="end-time" />
          </Field>
          {hours > 0 && (
            <span className="pb-2 text-sm font-semibold" data-testid="dialog-hours">
              {hours.toLocaleString("de-DE", { minimumFractionDigits: 1, maximumFractionDigits: 1 })}{" "}
              {t("schichtplan.hoursShort")}
            </span>
          )}
        </div>
        {complete && isLongShift(complete.start, complete.end) && (
          <p className="flex items-center gap-2 rounded-[var(--radius-sm)] bg-amber-50 px-3 py-2 text-sm text-amber-800">
            <AlertTriangle size={16} /> {t("schichtplan.longShiftWarning")}
          </p>
        )}

        <div className="flex flex-wrap items-start gap-3">
          <DateField
            value={firstDay}
            onChange={(day) => {
              setFirstDay(day);
              setLastDay(day);
            }}
            today={today}
            testId="first-day"
            aria-label={t("schichtplan.fieldVon")}
          />
          <DateField
            value={lastDay}
            onChange={setLastDay}
            today={today}
            min={firstDay ?? undefined}
            testId="last-day"
            aria-label={t("schichtplan.fieldBis")}
          />
        </div>
        {firstDay && firstDay < today && (
          <p className="flex items-center gap-2 rounded-[var(--radius-sm)] bg-blue-50 px-3 py-2 text-sm text-blue-800">
            <Info size={16} /> {t("schichtplan.pastDateInfo")}
          </p>
        )}

        <div className="flex flex-wrap items-center justify-between gap-3">
          <div className="flex items-center gap-2">
            <button
              type="button"
              className={buttonSecondary}
              onClick={() => setRequired((n) => Math.max(1, n - 1))}
              aria-label="−"
            >
              <Minus size={14} />
            </button>
            <span className="w-6 text-center font-semibold">{required}</span>
            <button type="button" className={buttonSecondary} onClick={() => setRequired((n) => n + 1)} aria-label="+">
              <Plus size={14} />
            </button>
            <span className="text-sm text-[var(--text-secondary)]">{t("schichtplan.staffNeeded")}</span>
          </div>
          <div className="flex items-center gap-2 text-sm">
            <span className="text-[var(--text-secondary)]">{t("schichtplan.autoBreakRule")}</span>
            <button
              type="button"
              className={buttonSecondary}
              onClick={() => setBreakMinutes(nextBreak(breakMinutes))}
              data-testid="break-cycle"
            >
              {breakMinutes === 0 ? "00" : breakMinutes} {t("common.minutesShort")}
            </button>
          </div>
        </div>

        <div className="flex flex-col gap-2">
          <div className="relative">
            <Search size={14} className="absolute top-2.5 left-3 text-[var(--text-muted)]" />
            <input
              className={`${inputClass} pl-8`}
              placeholder={t("schichtplan.searchStaffPlaceholder")}
              value={search}
              onChange={(e) => setSearch(e.target.value)}
            />
          </div>
          {ticked.length > 0 && (
            <span className="text-xs font-semibold text-[var(--coral)]">
              {t("schichtplan.selectedCount", { count: ticked.length })}
            </span>
          )}
          {staffQuery.error && (
            <ErrorState error={staffQuery.error} onRetry={() => void staffQuery.refetch()} variant="inline" />
          )}
          <ul
            className="max-h-48 overflow-y-auto rounded-[var(--radius-sm)] border border-[var(--border)]"
            data-testid="staff-picker"
          >
            {ranked.map(({ member, name, recommended }) => (
              <li key={member.id}>
                <label className="flex cursor-pointer items-center gap-2 px-3 py-1.5 text-sm hover:bg-[var(--bg-card-hover)]">
                  <input type="checkbox" checked={ticked.includes(member.id)} onChange={() => toggle(member.id)} />
                  <Avatar name={name} size={22} />
                  <span className="flex-1">{name}</span>
                  {recommended && (
                    <span className="rounded-full bg-[var(--coral-light)] px-2 py-0.5 text-[10px] font-semibold text-[var(--coral-dark)]">
                      {t("schichtplan.recommended")}
                    </span>
                  )}
                  <span className="text-xs text-[var(--text-muted)]">{member.arbeitsbereich ?? ""}</span>
                </label>
              </li>
            ))}
          </ul>
        </div>

        <button
          type="button"
          className="self-start text-sm font-medium text-[var(--coral)]"
          onClick={() => setMore((m) => !m)}
        >
          {more ? t("schichtplan.lessOptions") : t("schichtplan.moreOptions")}
        </button>
        {more && (
          <div className="flex flex-col gap-3">
            <textarea
              className={inputClass}
              rows={2}
              placeholder={t("schichtplan.notesPlaceholder")}
              value={notes}
              onChange={(e) => setNotes(e.target.value)}
            />
            <select className={inputClass} value={repeat} onChange={(e) => setRepeat(Number(e.target.value))}>
              {repeatKeys.map((key, i) => (
                <option key={key} value={i}>
                  {t(key)}
                </option>
              ))}
            </select>
            <div className="flex gap-2">
              {swatches.map((s) => (
                <button
                  key={s}
                  type="button"
                  aria-label={s}
                  onClick={() => setColour(s)}
                  className={`h-6 w-6 rounded-full ${colour === s ? "ring-2 ring-offset-2 ring-[var(--text-primary)]" : ""}`}
                  style={{ background: s }}
                />
              ))}
            </div>
          </div>
        )}
      </div>
    </Dialog>
  );
}
