import { Trash2, X } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { ActionRow } from "../../../core/components/ActionRow";
import { buttonDanger, buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { useWorkAreas } from "../../../core/data/sharedQueries";
import { hoursAndClockMinutes, hoursAndMinutes } from "../durations";
import { useDeleteShift, usePublishShift } from "../queries";
import { areaColour, planAreas } from "./areas";
import { DrawerDetails } from "./DrawerDetails";
import { DrawerStaff } from "./DrawerStaff";
import { drawerFigures } from "./drawer";
import { areaOf, isUnpublished } from "./grid";

interface Props {
  shift: Shift;
  venueName: string;
  onClose: () => void;
  /** For whoever may read the plan but not change it: no edit, delete, publish or staffing controls. */
  readOnly?: boolean;
  /** "swap" opens on the people with the handover to another person begun. */
  mode?: "details" | "swap";
}

type Tab = "details" | "personal" | "auswertung";

export function ShiftDrawer({ shift, venueName, onClose, readOnly = false, mode = "details" }: Props) {
  const { t, locale } = useI18n();
  const swapping = mode === "swap" && !readOnly;
  const [tab, setTab] = useState<Tab>(swapping ? "personal" : "details");
  const workAreas = useWorkAreas();
  const [confirming, setConfirming] = useState(false);
  const [published, setPublished] = useState(false);
  const publish = usePublishShift();
  const remove = useDeleteShift();
  const close = useRef(onClose);
  close.current = onClose;

  useEffect(() => {
    // Caught before other handlers, so Escape closes the drawer and nothing beneath it.
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.stopImmediatePropagation();
      close.current();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, []);

  const figures = drawerFigures(shift, locale);
  const area = areaOf(shift);
  const colour = areaColour(area, planAreas(workAreas.data, [shift]));
  const isPublished = published || shift.status === "confirmed";
  const status = isPublished
    ? t("schichtplan.statusConfirmed")
    : shift.status === "pending"
      ? t("schichtplan.statusPending")
      : isUnpublished(shift)
        ? t("schichtplan.statusDraft")
        : t("schichtplan.statusOpen");
  const duration = hoursAndMinutes(figures.grossMinutes);

  const doPublish = () => {
    remove.reset();
    publish.mutate(shift.id, {
      onSuccess: () => {
        setPublished(true);
        showToast(t("schichtplan.publishedToast"));
      },
    });
  };
  const doDelete = () => {
    publish.reset();
    remove.mutate(shift.id, {
      onSuccess: () => {
        showToast(t("schichtplan.deletedToast"));
        onClose();
      },
      onSettled: () => setConfirming(false),
    });
  };
  // A failed publish or delete is told beside the buttons at the drawer's foot.
  const failure = publish.error
    ? t("schichtplan.publishFailedToast")
    : remove.error
      ? (errorToMessage(remove.error, t("common.deleteFailed"), t) ?? t("common.deleteFailed"))
      : undefined;

  const tabs: [Tab, string][] = [
    ["details", t("schichtplan.tabDetails")],
    ["personal", t("schichtplan.tabPersonal")],
    ["auswertung", t("schichtplan.tabAuswertung")],
  ];

  return (
    <div className="fixed inset-0 z-40 flex justify-end bg-black/30" onMouseDown={onClose}>
      <aside
        data-testid="shift-drawer"
        className="animate-slide-in-right relative flex h-full w-[400px] max-w-full flex-col bg-[var(--bg-card)] shadow-[var(--shadow-lg)]"
        onMouseDown={(event) => event.stopPropagation()}
      >
        <header className="flex flex-col gap-2 border-b border-[var(--border)] px-5 py-4">
          <div className="flex items-center gap-2">
            <span
              className="flex items-center gap-1.5 rounded-full bg-[var(--status-neutral-bg)] px-2 py-0.5 text-xs font-semibold"
              data-testid="drawer-area"
            >
              <span className="h-2 w-2 rounded-full" style={{ background: colour }} aria-hidden />
              {area || "Sonstige"}
            </span>
            <span
              className="rounded-full bg-[var(--status-neutral-bg)] px-2 py-0.5 text-xs font-medium"
              data-testid="drawer-status"
            >
              {status}
            </span>
            <button
              type="button"
              className="ml-auto rounded p-1 hover:bg-[var(--bg-card-hover)]"
              onClick={onClose}
              aria-label="×"
            >
              <X size={18} />
            </button>
          </div>
          <h2 className="text-xl font-semibold" data-testid="drawer-time">
            {t("schichtplan.timeRange", { start: figures.from, end: figures.to })}
          </h2>
          <p className="text-sm text-[var(--text-secondary)]">
            {figures.grossMinutes > 0 && (
              <span data-testid="drawer-duration">{t("schichtplan.durationValue", duration)} · </span>
            )}
            {figures.dayLabel}
          </p>
        </header>
        <nav className="flex gap-1 border-b border-[var(--border)] px-5" role="tablist">
          {tabs.map(([id, label]) => (
            <button
              key={id}
              type="button"
              role="tab"
              aria-selected={tab === id}
              className={`border-b-2 px-3 py-2 text-sm font-medium ${tab === id ? "border-[var(--coral)] text-[var(--coral)]" : "border-transparent text-[var(--text-secondary)]"}`}
              onClick={() => setTab(id)}
            >
              {label}
            </button>
          ))}
        </nav>
        <div className="flex-1 overflow-y-auto px-5 py-4">
          {tab === "details" && (
            <DrawerDetails shift={shift} venueName={venueName} figures={figures} readOnly={readOnly} />
          )}
          {tab === "personal" && <DrawerStaff shift={shift} readOnly={readOnly} startSwap={swapping} />}
          {tab === "auswertung" && (
            <dl className="flex flex-col gap-3 text-sm">
              <div className="flex justify-between">
                <dt>{t("schichtplan.grossLabel")}</dt>
                <dd className="font-semibold">
                  {t("schichtplan.hoursMinutesValue", hoursAndClockMinutes(figures.grossMinutes))}
                </dd>
              </div>
              <div className="flex justify-between text-[var(--text-secondary)]">
                <dt>{t("schichtplan.fieldPause")}</dt>
                <dd data-testid="break-deduction">
                  -{t("schichtplan.hoursMinutesValue", hoursAndClockMinutes(figures.breakMinutes))}
                </dd>
              </div>
              <div className="flex justify-between border-t border-[var(--border)] pt-2">
                <dt>{t("schichtplan.netLabel")}</dt>
                <dd className="font-semibold">
                  {t("schichtplan.hoursMinutesValue", hoursAndClockMinutes(figures.netMinutes))}
                </dd>
              </div>
              <p className="text-xs text-[var(--text-muted)]">{t("schichtplan.wageHint")}</p>
            </dl>
          )}
        </div>
        {!readOnly && (
          <footer className="flex items-start gap-2 border-t border-[var(--border)] px-5 py-3">
            <button
              type="button"
              className={buttonSecondary}
              onClick={() => setConfirming(true)}
              aria-label={t("common.delete")}
              data-testid="drawer-delete"
            >
              <Trash2 size={16} />
            </button>
            <div className="min-w-0 flex-1">
              <ActionRow error={failure}>
                <button
                  type="button"
                  className={isPublished ? `${buttonSecondary} border-green-600 text-green-700` : buttonPrimary}
                  disabled={isPublished || publish.isPending}
                  onClick={doPublish}
                >
                  {isPublished ? t("schichtplan.published") : t("schichtplan.publish")}
                </button>
              </ActionRow>
            </div>
          </footer>
        )}
        {confirming && (
          <div className="absolute inset-0 z-10 flex items-center justify-center bg-[var(--bg-card)] p-6">
            <div className="flex flex-col gap-3 text-center">
              <h3 className="text-lg font-semibold">{t("schichtplan.confirmDeleteTitle")}</h3>
              <p className="text-sm text-[var(--text-secondary)]">{t("schichtplan.confirmDeleteBody")}</p>
              <div className="flex justify-center gap-2">
                <button type="button" className={buttonSecondary} onClick={() => setConfirming(false)}>
                  {t("common.cancel")}
                </button>
                <button type="button" className={buttonDanger} disabled={remove.isPending} onClick={doDelete}>
                  {remove.isPending ? t("common.deleting") : t("common.delete")}
                </button>
              </div>
            </div>
          </div>
        )}
      </aside>
    </div>
  );
}
