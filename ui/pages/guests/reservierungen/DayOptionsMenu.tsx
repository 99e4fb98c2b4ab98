import { AlertTriangle, Check } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import type { MessageKey } from "../../../core/i18n/keys";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { DayOverride } from "../api";
import { useSetDayOverride } from "../queries";

type View = "entries" | "note" | { done: MessageKey } | { failed: MessageKey };

/** One day's options: rest day, lock, a note. A success shows briefly, a failure until the menu closes. */
export function DayOptionsMenu({ date, onClose }: { date: string; onClose: () => void }) {
  const { t } = useI18n();
  const menu = useRef<HTMLDivElement>(null);
  const [view, setView] = useState<View>("entries");
  const [note, setNote] = useState("");
  const change = useSetDayOverride();
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  useEffect(() => {
    const outside = (event: MouseEvent) => {
      if (!menu.current?.contains(event.target as Node)) closeRef.current();
    };
    document.addEventListener("mousedown", outside);
    return () => document.removeEventListener("mousedown", outside);
  }, []);

  useEffect(() => {
    if (typeof view !== "object" || !("done" in view)) return;
    const timer = setTimeout(() => closeRef.current(), 1500);
    return () => clearTimeout(timer);
  }, [view]);

  const send = (override: DayOverride, done: MessageKey, failed: MessageKey) =>
    change.mutate({ date, override }, { onSuccess: () => setView({ done }), onError: () => setView({ failed }) });

  const entry = "block w-full rounded px-3 py-2 text-left text-sm hover:bg-[var(--bg-card-hover)] disabled:opacity-50";
  let content;
  if (typeof view === "object") {
    const ok = "done" in view;
    content = (
      <p
        role={ok ? "status" : "alert"}
        className={`flex items-center gap-2 px-3 py-2 text-sm ${ok ? "text-[var(--status-success)]" : "text-[var(--status-danger)]"}`}
      >
        {ok ? <Check size={16} /> : <AlertTriangle size={16} />}
        {t(ok ? view.done : view.failed)}
      </p>
    );
  } else if (view === "note") {
    content = (
      <div className="flex flex-col gap-2 p-2">
        <textarea
          className={inputClass}
          rows={3}
          value={note}
          placeholder={t("reservations.dayOptions.notePlaceholder")}
          onChange={(e) => setNote(e.target.value)}
          autoFocus
        />
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonSecondary} onClick={() => setView("entries")}>
            {t("common.cancel")}
          </button>
          <button
            type="button"
            className={buttonPrimary}
            disabled={change.isPending}
            onClick={() =>
              send(
                { status: "open", note },
                "reservations.dayOptions.noteSaved",
                "reservations.dayOptions.noteSaveFailed",
              )
            }
          >
            {t("common.save")}
          </button>
        </div>
      </div>
    );
  } else {
    content = (
      <div className="flex flex-col py-1">
        <button type="button" className={entry} onClick={onClose}>
          {t("reservations.dayOptions.adjustHours")}
        </button>
        <button
          type="button"
          className={entry}
          disabled={change.isPending}
          onClick={() =>
            send({ status: "ruhetag" }, "reservations.dayOptions.restDaySet", "reservations.dayOptions.saveFailed")
          }
        >
          {t("reservations.dayOptions.setRestDay")}
        </button>
        <button
          type="button"
          className={entry}
          disabled={change.isPending}
          onClick={() =>
            send({ status: "gesperrt" }, "reservations.dayOptions.dayLocked", "reservations.dayOptions.saveFailed")
          }
        >
          {t("reservations.dayOptions.lockDay")}
        </button>
        <button type="button" className={entry} onClick={() => setView("note")}>
          {t("reservations.dayOptions.dailyNote")}
        </button>
      </div>
    );
  }
  return (
    <div
      ref={menu}
      role="menu"
      className="absolute top-7 right-0 z-30 w-60 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] text-[var(--text-primary)] shadow-[var(--shadow-lg)]"
      data-testid="day-options-menu"
    >
      {content}
    </div>
  );
}
