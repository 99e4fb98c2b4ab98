// Short messages that confirm or refuse what the user just did, from anywhere in the interface.
// They show in one region fixed to the window (`ToastRegion`), so they are seen wherever the
// page has been scrolled to.

export type ToastTone = "info" | "warning" | "error";

/** One thing the user can do about what the toast says, such as undoing it. */
export interface ToastAction {
  label: string;
  run: () => void;
}

export interface Toast {
  id: number;
  text: string;
  tone: ToastTone;
  /** A toast with the same topic replaces the earlier one instead of piling up. */
  topic?: string;
  action?: ToastAction;
}

export interface ToastOptions {
  tone?: ToastTone;
  topic?: string;
  /** How long it shows, in milliseconds. */
  duration?: number;
  /** Runs once, on the toast's button; the toast goes with the click. */
  action?: ToastAction;
}

/** At most this many show at once; the oldest goes first. */
const MAX_SHOWN = 3;

let shown: readonly Toast[] = [];
let serial = 0;
const listeners = new Set<() => void>();

function publish(next: readonly Toast[]) {
  shown = next;
  for (const listener of listeners) listener();
}

export function showToast(text: string, { tone = "info", topic, duration = 3500, action }: ToastOptions = {}): number {
  const id = ++serial;
  const others = topic ? shown.filter((toast) => toast.topic !== topic) : shown;
  publish([...others, { id, text, tone, topic, action }].slice(-MAX_SHOWN));
  setTimeout(() => dismissToast(id), duration);
  return id;
}

export function dismissToast(id: number): void {
  if (shown.some((toast) => toast.id === id)) publish(shown.filter((toast) => toast.id !== id));
}

/** The toast's button: it goes first, so a second click cannot run the action twice. */
export function runToastAction(id: number): void {
  const action = shown.find((toast) => toast.id === id)?.action;
  dismissToast(id);
  action?.run();
}

export const toastStore = {
  subscribe(listener: () => void) {
    listeners.add(listener);
    return () => void listeners.delete(listener);
  },
  snapshot: (): readonly Toast[] => shown,
};
