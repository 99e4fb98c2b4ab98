import { useSyncExternalStore } from "react";
import { createPortal } from "react-dom";
import { runToastAction, toastStore, type ToastTone } from "./toasts";

const looks: Record<ToastTone, string> = {
  info: "bg-[#1A1A2E] text-white",
  warning: "border border-amber-300 bg-amber-50 text-amber-900 stay-light",
  error: "bg-red-700 text-white",
};

/**
 * Where toasts show: fixed to the window above the bottom bar, over everything, never in the
 * way of a click beside them. Mounted once beside the application.
 */
export function ToastRegion() {
  const toasts = useSyncExternalStore(toastStore.subscribe, toastStore.snapshot);
  return createPortal(
    <div
      className="pointer-events-none fixed inset-x-0 bottom-20 z-[70] flex flex-col items-center gap-2 px-4"
      data-testid="toast-region"
    >
      {toasts.map((toast) => (
        <div
          key={toast.id}
          role={toast.tone === "info" ? "status" : "alert"}
          className={`animate-fade-up flex max-w-xl items-center gap-3 rounded-full px-5 py-2.5 text-center text-sm shadow-[var(--shadow-lg)] ${looks[toast.tone]}`}
        >
          <span>{toast.text}</span>
          {toast.action && (
            <button
              type="button"
              className="pointer-events-auto shrink-0 rounded-full px-2 py-0.5 font-semibold underline underline-offset-2 hover:opacity-80"
              onClick={() => runToastAction(toast.id)}
            >
              {toast.action.label}
            </button>
          )}
        </div>
      ))}
    </div>,
    document.body,
  );
}
