import { createContext, use, useCallback, useEffect, useRef, useState, type ReactNode } from "react";

/** Every top-bar action a page can take. The page registry gives a page its action's label; the page handles it. */
export type PageActionId = "new-shift" | "add-staff" | "add-item" | "new-event" | "new-reservation" | "new-contact";

type Register = (id: PageActionId, run: () => void) => () => void;
type Handlers = ReadonlyMap<PageActionId, () => void>;

// Two contexts: pages only register (a stable function), so a registration re-renders the
// header, not the page.
const RegisterContext = createContext<Register | null>(null);
const HandlersContext = createContext<Handlers>(new Map());

/** Holds the handlers of the mounted pages' top-bar actions; the shell wraps header and pages in it. */
export function PageActionsProvider({ children }: { children: ReactNode }) {
  const [handlers, setHandlers] = useState<Handlers>(() => new Map());
  const register = useCallback<Register>((id, run) => {
    setHandlers((current) => new Map(current).set(id, run));
    return () =>
      setHandlers((current) => {
        if (current.get(id) !== run) return current;
        const next = new Map(current);
        next.delete(id);
        return next;
      });
  }, []);
  return (
    <RegisterContext value={register}>
      <HandlersContext value={handlers}>{children}</HandlersContext>
    </RegisterContext>
  );
}

/**
 * Handles the page's top-bar action while the page is mounted; the header shows the button only
 * then. Outside the shell there is no header, and this does nothing.
 */
export function usePageAction(id: PageActionId, handler: () => void): void {
  const register = use(RegisterContext);
  const latest = useRef(handler);
  useEffect(() => {
    latest.current = handler;
  });
  useEffect(() => register?.(id, () => latest.current()), [register, id]);
}

/** The handler a mounted page registered for this action, if any. */
export function usePageActionHandler(id: PageActionId | undefined): (() => void) | undefined {
  const handlers = use(HandlersContext);
  return id ? handlers.get(id) : undefined;
}
