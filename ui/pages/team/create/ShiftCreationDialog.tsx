import { AlertTriangle, Minus, Plus } from "lucide-react";
import { useMemo, useState } from "react";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { Dialog } from "../../../core/components/Dialog";
import { Field } from "../../../core/components/Field";
import { TimeField } from "../../../core/components/TimeField";
import { useAbsencesWeek, useShiftsWeek, useStaffList, useWorkAreas } from "../../../core/data/sharedQueries";
import { plusDays } from "../../../core/format/dates";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { dayName } from "../schichtplan/dayNames";
import { staffName } from "../schichtplan/grid";
import { areaChoices, dialogHours, isLongShift, nextBreak } from "./createPlan";
import { formDays, swatches, togglePerson, type CreateForm } from "./createForm";
import { creationMessage } from "./creationMessage";
import { DayChooser } from "./DayChooser";
import { staffMarks } from "./staffMarks";
import { StaffPicker } from "./StaffPicker";
import { useCreateShifts } from "./useCreateShifts";

interface Props {
  form: CreateForm;
  onChange: (form: CreateForm) => void;
  today: string;
  onClose: () => void;
  onSaved: () => void;
}

const repeatKeys = ["schichtplan.repeatOnce", "schichtplan.repeatDaily", "schichtplan.repeatWeekly"] as const;

/** One opening of the creation dialog; what a run achieved lives as long as the opening. */
export function ShiftCreationDialog({ form, onChange, today, onClose, onSaved }: Props) {
  const { t, locale } = useI18n();
  const creation = useCreateShifts();
  const [more, setMore] = useState(false);
  const days = formDays(form);
  const first = days[0] ?? form.firstDay ?? today;
  const last = days[days.length - 1] ?? first;
  const staffQuery = useStaffList();
  const workAreas = useWorkAreas();
  // The days around as well: a night shift across midnight blocks the neighbouring day too.
  const shiftsQuery = useShiftsWeek(plusDays(first, -1), plusDays(last, 1));
  const absencesQuery = useAbsencesWeek(first, last);

  const staff = useMemo(() => staffQuery.data ?? [], [staffQuery.data]);
  // The shifts this opening made already are not a reason against their own people.
  const ownShifts = creation.outcome && creation.outcome.kind !== "saved" ? creation.outcome.shiftIds : null;
  const shifts = useMemo(
    () => (shiftsQuery.data ?? []).filter((s) => !ownShifts?.includes(s.id)),
    [shiftsQuery.data, ownShifts],
  );
  const areas = areaChoices(workAreas.data, staff, shifts, form.area);
  const marks = useMemo(
    () =>
      staffMarks(
        staff.map((m) => m.id),
        days,
        form.start,
        form.end,
        shifts,
        absencesQuery.data ?? [],
      ),
    // `days` is new on every render; its content is what counts.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [staff, days.join(), form.start, form.end, shifts, absencesQuery.data],
  );

  const set = (patch: Partial<CreateForm>) => onChange({ ...form, ...patch });
  const complete = form.start && form.end && days.length > 0 ? { start: form.start, end: form.end } : null;
  const hours = complete ? dialogHours(complete.start, complete.end) : 0;

  const submit = async () => {
    if (!complete) return;
    const input = {
      area: form.area,
      ...complete,
      days,
      required: form.required,
      breakMinutes: form.breakMinutes,
      notes: form.notes,
    };
    const outcome = await creation.run(input, form.ticked);
    if (outcome.kind === "saved") onSaved();
  };

  const nameOf = (id: string) => {
    const member = staff.find((m) => m.id === id);
    return (member && staffName(member)) || "?";
  };
  const failure = creation.working
    ? ""
    : creationMessage(creation.outcome, t, nameOf, (day) => dayName(day, locale, "short"));
  // A read that failed must not look like "nobody is absent".
  const marksError = shiftsQuery.error ?? absencesQuery.error;

  const action = (
    <button
      type="button"
      className={buttonPrimary}
      disabled={!form.area || !complete || creation.working}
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
      error={failure}
      width={560}
      testId="add-shift-dialog"
    >
      <div className="flex flex-col gap-4">
        <select
          className={inputClass}
          value={form.area}
          onChange={(e) => set({ area: e.target.value })}
          aria-label={t("schichtplan.fieldArbeitsbereich")}
          data-testid="area-select"
        >
          <option value="">{t("schichtplan.selectAreaPlaceholder")}</option>
          {areas.map((a) => (
            <option key={a} value={a}>
              {a}
            </option>
          ))}
        </select>

        <div className="flex flex-wrap items-end gap-3">
          <Field label={t("schichtplan.fieldVon")}>
            <TimeField value={form.start} onChange={(start) => set({ start })} testId="start-time" />
          </Field>
          <Field label={t("schichtplan.fieldBis")}>
            <TimeField value={form.end} onChange={(end) => set({ end })} testId="end-time" />
          </Field>
          {hours > 0 && (
            <span className="pb-2 text-sm font-semibold" data-testid="dialog-hours">
              {hours.toLocaleString(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 })}{" "}
              {t("schichtplan.hoursShort")}
            </span>
          )}
        </div>
        {complete && isLongShift(complete.start, complete.end) && (
          <p className="flex items-center gap-2 rounded-[var(--radius-sm)] bg-amber-50 px-3 py-2 text-sm text-amber-800">
            <AlertTriangle size={16} /> {t("schichtplan.longShiftWarning")}
          </p>
        )}

        <DayChooser form={form} onChange={onChange} today={today} />

        <div className="flex flex-wrap items-center justify-between gap-3">
          <div className="flex items-center gap-2">
            <button
              type="button"
              className={buttonSecondary}
              onClick={() => set({ required: Math.max(1, form.required - 1) })}
              aria-label="−"
            >
              <Minus size={14} />
            </button>
            <span className="w-6 text-center font-semibold">{form.required}</span>
            <button
              type="button"
              className={buttonSecondary}
              onClick={() => set({ required: form.required + 1 })}
              aria-label="+"
            >
              <Plus size={14} />
            </button>
            <span className="text-sm text-[var(--text-secondary)]">{t("schichtplan.staffNeeded")}</span>
          </div>
          <div className="flex items-center gap-2 text-sm">
            <span className="text-[var(--text-secondary)]">{t("schichtplan.autoBreakRule")}</span>
            <button
              type="button"
              className={buttonSecondary}
              onClick={() => set({ breakMinutes: nextBreak(form.breakMinutes) })}
              data-testid="break-cycle"
            >
              {form.breakMinutes === 0 ? "00" : form.breakMinutes} {t("common.minutesShort")}
            </button>
          </div>
        </div>

        <StaffPicker
          staff={staff}
          staffError={staffQuery.error ?? marksError}
          onRetryStaff={() => {
            if (staffQuery.error) void staffQuery.refetch();
            if (shiftsQuery.error) void shiftsQuery.refetch();
            if (absencesQuery.error) void absencesQuery.refetch();
          }}
          area={form.area}
          ticked={form.ticked}
          onToggle={(id) => onChange(togglePerson(form, id))}
          marks={marks}
          days={days}
        />

        <button
          type="button"
          className="self-start text-sm font-medium text-[var(--coral)]"
          aria-expanded={more}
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
              aria-label={t("schichtplan.fieldNotizen")}
              value={form.notes}
              onChange={(e) => set({ notes: e.target.value })}
            />
            <select
              className={inputClass}
              value={form.repeat}
              onChange={(e) => set({ repeat: Number(e.target.value) })}
              aria-label={t("schichtplan.repeatOnce")}
            >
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
                  aria-pressed={form.colour === s}
                  onClick={() => set({ colour: s })}
                  className={`h-6 w-6 rounded-full ${form.colour === s ? "ring-2 ring-[var(--text-primary)] ring-offset-2" : ""}`}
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
