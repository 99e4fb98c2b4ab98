import { useEffect, useState } from "react";
import { useI18n } from "../i18n/I18nProvider";

/** A wait as minutes and seconds, "m:ss". */
export function formatWait(seconds: number): string {
  const whole = Math.max(0, Math.ceil(seconds));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

/** When the next attempt is allowed, from a failure's wait in seconds; null without one. */
export function retryAt(failure: unknown, now = Date.now()): number | null {
  const wait = failure && typeof failure === "object" && "retryAfter" in failure ? failure.retryAfter : undefined;
  return typeof wait === "number" && wait > 0 ? now + wait * 1000 : null;
}

/** Counts down to the next allowed attempt and disappears when it is there. */
export function RetryWait({ until }: { until: number }) {
  const { t } = useI18n();
  const [now, setNow] = useState(Date.now);
  const remaining = (until - now) / 1000;
  useEffect(() => {
    const left = until - now;
    if (left <= 0) return;
    const timer = setTimeout(() => setNow(Date.now()), Math.min(1000, left));
    return () => clearTimeout(timer);
  }, [now, until]);
  if (remaining <= 0) return null;
  return (
    <p className="text-center text-sm text-[var(--text-secondary)]" data-testid="retry-wait">
      {t("auth.retryIn", { time: formatWait(remaining) })}
    </p>
  );
}
