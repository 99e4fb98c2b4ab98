import type { ReactNode } from "react";

/**
 * A row of buttons with the failure of the last action beside them, where the eye is after the
 * click: at the foot of a dialog, a drawer or a form. Where the row is narrow the failure takes
 * the line above the buttons; the buttons stay together.
 */
export function ActionRow({ error, children }: { error?: string; children?: ReactNode }) {
  return (
    <div className="flex flex-wrap items-center justify-end gap-2">
      {error && (
        <p role="alert" className="me-auto min-w-0 flex-[1_1_16rem] text-sm text-red-700">
          {error}
        </p>
      )}
      <div className="flex shrink-0 items-center gap-2">{children}</div>
    </div>
  );
}
