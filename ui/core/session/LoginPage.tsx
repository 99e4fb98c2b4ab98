import { useMemo, useState } from "react";
import { ArrowLeft, Search } from "lucide-react";
import { useI18n } from "../i18n/I18nProvider";
import { Spinner } from "../components/Spinner";
import { BrandMark } from "../components/BrandMark";
import { avatarBackground, avatarColour } from "../format/avatar";
import { LanguageChoice } from "../shell/LanguageChoice";
import { storedVenueCode } from "./storedSession";
import { useAuth } from "./AuthProvider";
import { normaliseVenueCode } from "./login";
import { PinPad } from "./PinPad";
import { retryAt, RetryWait } from "./RetryWait";
import {
  directoryInitials,
  fetchStaffDirectory,
  filterDirectory,
  SEARCH_THRESHOLD,
  sortDirectory,
  type DirectoryEntry,
} from "./staffDirectory";

type Step = "venue" | "person" | "pin";

export default function LoginPage() {
  const { t } = useI18n();
  const { login } = useAuth();
  const [step, setStep] = useState<Step>("venue");
  const [code, setCode] = useState(storedVenueCode);
  const [directory, setDirectory] = useState<DirectoryEntry[]>([]);
  const [person, setPerson] = useState<DirectoryEntry | null>(null);
  const [search, setSearch] = useState("");
  const [pin, setPin] = useState("");
  const [error, setErrorText] = useState("");
  const [waitUntil, setWaitUntil] = useState<number | null>(null);
  const [busy, setBusy] = useState(false);
  const shown = useMemo(() => filterDirectory(directory, search), [directory, search]);

  // A message replaces or clears the previous one, and with it any wait it announced.
  const setError = (text: string, until: number | null = null) => {
    setErrorText(text);
    setWaitUntil(until);
  };

  const submitCode = async (event: React.FormEvent) => {
    event.preventDefault();
    const normalised = normaliseVenueCode(code);
    if (!normalised) return setError(t("auth.venueSwitcherCodeRequired"));
    setError("");
    setCode(normalised);
    setBusy(true);
    const entries = await fetchStaffDirectory(normalised);
    setBusy(false);
    setDirectory(sortDirectory(entries));
    setStep(entries.length > 0 ? "person" : "pin");
  };

  const submitPin = async (fullPin: string) => {
    setBusy(true);
    try {
      await login(code, fullPin, person?.staff_id);
    } catch (failure) {
      setError((failure instanceof Error && failure.message) || t("auth.loginFailed"), retryAt(failure));
      setPin("");
      setBusy(false);
    }
  };

  const back = () => {
    setPin("");
    setError("");
    if (directory.length > 0) {
      setPerson(null);
      setSearch("");
      setStep("person");
    } else {
      setStep("venue");
    }
  };

  const pick = (entry: DirectoryEntry) => {
    setPerson(entry);
    setStep("pin");
    setError("");
  };

  const prompt =
    step === "venue"
      ? t("auth.loginCodePrompt")
      : step === "person"
        ? t("auth.loginWhoAreYou")
        : person
          ? t("auth.loginPinForName", { name: person.display_name })
          : t("auth.loginEnterPin");

  return (
    <main className="relative flex min-h-full items-center justify-center p-4 pt-16">
      {/* A newcomer picks their language before anything else. */}
      <div className="absolute end-4 top-4">
        <LanguageChoice />
      </div>
      <div className="animate-fade-up w-full max-w-sm rounded-[var(--radius-xl)] border border-[var(--border)] bg-[var(--bg-card)] p-8 shadow-[var(--shadow-md)]">
        <div className="mb-6 flex flex-col items-center gap-2 text-center">
          <BrandMark size={48} />
          <h1 className="text-2xl font-extrabold">Quillet</h1>
          <p className="text-sm text-[var(--text-secondary)]" data-testid="login-prompt">
            {prompt}
          </p>
        </div>

        {step === "venue" && (
          <form onSubmit={(e) => void submitCode(e)} className="flex flex-col gap-3">
            <input
              autoFocus
              value={code}
              onChange={(e) => setCode(e.target.value.toUpperCase())}
              placeholder={t("auth.loginCodePlaceholder")}
              aria-label={t("auth.venueSwitcherCodeLabel")}
              data-testid="venue-code"
              className="rounded-[var(--radius-sm)] border border-[var(--border-strong)] bg-transparent px-3 py-2.5 text-center font-mono text-lg uppercase tracking-widest"
            />
            {error && (
              <p role="alert" className="text-center text-sm text-[var(--status-danger)]">
                {error}
              </p>
            )}
            <button
              type="submit"
              disabled={busy}
              className="flex items-center justify-center gap-2 rounded-[var(--radius-sm)] bg-[var(--coral)] py-2.5 font-medium text-white hover:bg-[var(--coral-dark)] disabled:opacity-70"
            >
              {busy && <Spinner size={16} />}
              {t("auth.venueSwitcherContinue")}
            </button>
          </form>
        )}

        {step === "person" && (
          <div className="flex flex-col gap-3">
            <button
              type="button"
              onClick={() => {
                setStep("venue");
                setSearch("");
              }}
              className="flex items-center gap-1 self-start text-sm text-[var(--coral)]"
            >
              <ArrowLeft size={14} className="rtl:rotate-180" />
              <span className="font-mono">{code}</span>
            </button>
            {directory.length > SEARCH_THRESHOLD && (
              <label className="flex items-center gap-2 rounded-[var(--radius-sm)] border border-[var(--border-strong)] px-3">
                <Search size={16} className="text-[var(--text-muted)]" />
                <input
                  autoFocus
                  value={search}
                  onChange={(e) => setSearch(e.target.value)}
                  onKeyDown={(e) => {
                    // With one name left, Enter picks it: the keyboard alone reaches the PIN.
                    if (e.key === "Enter" && shown.length === 1 && shown[0]) pick(shown[0]);
                  }}
                  placeholder={t("auth.loginSearchName")}
                  aria-label={t("auth.loginSearchNameAria")}
                  className="h-10 flex-1 bg-transparent text-sm outline-none"
                />
              </label>
            )}
            <ul className="max-h-80 space-y-1 overflow-y-auto" data-testid="person-list">
              {shown.length === 0 && (
                <li className="py-6 text-center text-sm text-[var(--text-muted)]">{t("auth.loginNoStaffFound")}</li>
              )}
              {shown.map((entry, index) => (
                <li key={entry.staff_id}>
                  <button
                    type="button"
                    autoFocus={index === 0 && directory.length <= SEARCH_THRESHOLD}
                    onClick={() => pick(entry)}
                    className="flex w-full items-center gap-3 rounded-[var(--radius-md)] px-3 py-2 text-start hover:bg-[var(--bg-card-hover)]"
                  >
                    {entry.avatar_url ? (
                      <img src={entry.avatar_url} alt="" className="h-9 w-9 rounded-full object-cover" />
                    ) : (
                      <span
                        className={`${avatarBackground[avatarColour(entry.display_name ?? "")]} flex h-9 w-9 items-center justify-center rounded-full text-sm font-semibold text-white`}
                      >
                        {entry.initials || directoryInitials(entry.display_name ?? "")}
                      </span>
                    )}
                    <span className="min-w-0">
                      <span className="block truncate text-sm font-medium">{entry.display_name}</span>
                      {entry.role_label && (
                        <span className="block truncate text-xs text-[var(--text-muted)]">{entry.role_label}</span>
                      )}
                    </span>
                  </button>
                </li>
              ))}
            </ul>
          </div>
        )}

        {step === "pin" && (
          <div className="flex flex-col items-center gap-4">
            <button
              type="button"
              onClick={back}
              className="flex items-center gap-1 self-start text-sm text-[var(--coral)]"
            >
              <ArrowLeft size={14} className="rtl:rotate-180" />
              {person ? person.display_name : <span className="font-mono">{code}</span>}
            </button>
            {busy ? (
              <div className="flex h-72 items-center justify-center">
                <Spinner size={32} />
              </div>
            ) : (
              <PinPad
                value={pin}
                onChange={(next) => {
                  setPin(next);
                  if (next.length > pin.length) setError("");
                }}
                onComplete={(full) => void submitPin(full)}
                error={Boolean(error)}
              />
            )}
            {error && (
              <p role="alert" className="text-center text-sm text-[var(--status-danger)]" data-testid="login-error">
                {error}
              </p>
            )}
            {error && waitUntil && <RetryWait until={waitUntil} />}
          </div>
        )}
      </div>
    </main>
  );
}
