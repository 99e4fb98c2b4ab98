import { useCallback, useEffect, useState } from "react";

/** A message that replaces the previous one and disappears after `ms` (the timer restarts with each). */
export function useNotice(ms = 4000) {
  const [notice, setNotice] = useState<{ text: string; serial: number } | null>(null);
  useEffect(() => {
    if (!notice) return;
    const timer = setTimeout(() => setNotice(null), ms);
    return () => clearTimeout(timer);
  }, [notice, ms]);
  const show = useCallback((text: string) => setNotice((n) => ({ text, serial: (n?.serial ?? 0) + 1 })), []);
  return { notice: notice?.text ?? null, show };
}
