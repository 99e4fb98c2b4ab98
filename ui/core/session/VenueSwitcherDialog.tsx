import { useEffect, useState } from "react";
import { X } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { useAuth } from "./AuthProvider";
import { normaliseVenueCode } from "./login";
import { PinPad } from "./PinPad";
import { retryAt, RetryWait } from "./RetryWait";

interface Props {
  venueName: string;
  onClose: () => void;
}

/** Opens another venue with its code and a PIN; the current session stays until that succeeds. */
export function VenueSwitcherDialog({ venueName, onClose }: Props) {
  const { t } = useI18n();
  const { venueCode: current, switchVenue } = useAuth();
  const [step, setStep] = useState<"code" | "pin">("code");
  const [code, setCode] = useState("");
  const [pin, setPin] = useState("");
  const [error, setErrorText] = useState("");
  const [waitUntil, setWaitUntil] = useState<number | null>(null);
  const [busy, setBusy] = useState(false);

  const setError = (text: string, until: number | null = null) => {
    setErrorText(text);
    setWaitUntil(until);
  };

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && onClose();
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [onClose]);

  const submitCode = (event: React.FormEvent) => {
    event.preventDefault();
    const normalised = normaliseVenueCode(code);
    if (!normalised) return setError(t("auth.venueSwitcherCodeRequired"));
    if (normalised === current) return setError(t("auth.venueSwitcherAlreadySignedIn", { code: normalised }));
    setError("");
    setStep("pin");
  };

  const submitPin = async (fullPin: string) => {
    setBusy(true);
    try {
      await switchVenue(code, fullPin);
      onClose();
    } catch (failure) {
      setError((failure instanceof Error && failure.message) || t("auth.venueSwitcherFailed"), retryAt(failure));
      setPin("");
      setBusy(false);
    }
  };

  return (
    <div className="fixed inset-0 z-50 flex items-center justify-center bg-black/40 p-4" onMouseDown={onClose}>
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby="venue-switcher-title"
        onMouseDown={(e) => e.stopPropagation()}
        className="animate-scale-in w-full max-w-sm rounded-[var(--radius-lg)] bg-[var(--bg-card)] p-6 shadow-[var(--shadow-lg)]"
      >
        <div className="mb-2 flex items-center justify-between">
          <h2 id="venue-switcher-title" className="text-lg font-bold">
            {t("auth.venueSwitcherTitle")}
          </h2>
          <button type="button" onClick={onClose} aria-label={t("nav.close")}>
            <X size={18} />
          </button>
        </div>
        <p className="mb-4 text-sm text-[var(--text-secondary)]">
          {t("auth.venueSwitcherCurrentlySignedIn")} <strong>{venueName || current}</strong>
        </p>
        {step === "code" ? (
          <form onSubmit={submitCode} className="flex flex-col gap-3">
            <label className="text-sm" htmlFor="venue-switcher-code">
              {t("auth.venueSwitcherEnterCode")}
            </label>
            <input
              id="venue-switcher-code"
              autoFocus
              value={code}
              onChange={(e) => setCode(e.target.value.toUpperCase())}
              placeholder={t("auth.venueSwitcherCodePlaceholder")}
              aria-label={t("auth.venueSwitcherCodeLabel")}
              className="rounded-[var(--radius-sm)] border border-[var(--border-strong)] bg-transparent px-3 py-2 font-mono uppercase tracking-widest"
            />
            {error && (
              <p role="alert" className="text-sm text-[var(--status-danger)]">
                {error}
              </p>
            )}
            <button
              type="submit"
              className="rounded-[var(--radius-sm)] bg-[var(--coral)] py-2 font-medium text-white hover:bg-[var(--coral-dark)]"
            >
              {t("auth.venueSwitcherContinue")}
            </button>
          </form>
        ) : (
          <div className="flex flex-col items-center gap-4">
            <p className="text-sm">{t("auth.venueSwitcherEnterPin")}</p>
            <PinPad
              value={pin}
              onChange={(next) => {
                setPin(next);
                if (next) setError("");
              }}
              onComplete={(full) => void submitPin(full)}
              disabled={busy}
              error={Boolean(error)}
            />
            {error && (
              <p role="alert" className="text-sm text-[var(--status-danger)]">
                {error}
              </p>
            )}
            {error && waitUntil && <RetryWait until={waitUntil} />}
            <button
              type="button"
              onClick={() => {
                setStep("code");
                setPin("");
                setError("");
              }}
              className="text-sm text-[var(--coral)]"
            >
              {t("auth.venueSwitcherChangeCode")}
            </button>
          </div>
        )}
      </div>
    </div>
  );
}
