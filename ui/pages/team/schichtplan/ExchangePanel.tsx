import { ChevronDown, ChevronRight } from "lucide-react";
import { useState } from "react";
import { ActionRow } from "../../../core/components/ActionRow";
import { ErrorState } from "../../../core/components/ErrorState";
import { useCoverageRequests } from "../../../core/data/sharedQueries";
import { formatTime } from "../../../core/format/fieldFormats";
import { refusalMessage } from "../../../core/format/refusalMessage";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { useDecideCoverage } from "../queries";
import { dayName } from "./dayNames";
import { takerOf } from "./exchange";

/** Staff wishes to give away or take over shifts, approved or denied by the manager. */
export function ExchangePanel() {
  const { t, locale } = useI18n();
  const [open, setOpen] = useState(false);
  // The request last decided: its failure is shown beside its own buttons.
  const [deciding, setDeciding] = useState<string | null>(null);
  const [denying, setDenying] = useState<string | null>(null);
  const [reason, setReason] = useState("");
  const query = useCoverageRequests();
  const decide = useDecideCoverage();
  const pending = (query.data?.requests ?? []).filter((r) => r.status === "pending");
  const clock = (time: string | undefined) => formatTime(time ?? "", locale) || "?";

  const send = (id: string, action: "approve" | "deny") => {
    setDeciding(id);
    decide.mutate(
      { id, action, notes: action === "deny" ? reason : "" },
      {
        onSuccess: () => {
          setDenying(null);
          setReason("");
        },
      },
    );
  };
  // An approval the service turns down says why (the taker is absent, already booked …).
  const failure = decide.error ? refusalMessage(decide.error, t("api.actionFailed"), t) : undefined;

  return (
    <section
      className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]"
      data-testid="exchange-panel"
    >
      <button
        type="button"
        className="flex w-full items-center gap-2 px-4 py-3 text-sm font-semibold"
        onClick={() => setOpen((o) => !o)}
      >
        {open ? <ChevronDown size={16} /> : <ChevronRight size={16} />}
        {t("schichtplan.exchangeTitle")}
        {pending.length > 0 && (
          <span className="rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-800">
            {t("schichtplan.countOpen", { count: pending.length })}
          </span>
        )}
      </button>
      {open && (
        <div className="max-h-64 overflow-y-auto border-t border-[var(--border)] px-4 py-2">
          {query.error ? (
            <ErrorState
              error={query.error}
              onRetry={() => void query.refetch()}
              retrying={query.isFetching}
              variant="inline"
            />
          ) : pending.length === 0 ? (
            <p className="py-3 text-sm text-[var(--text-muted)]">{t("schichtplan.noExchangeOffers")}</p>
          ) : (
            <ul className="flex flex-col divide-y divide-[var(--border)]">
              {pending.map((r) => (
                <li key={r.id} className="flex flex-col gap-2 py-3 text-sm">
                  <div className="flex flex-wrap items-start justify-between gap-2">
                    <div>
                      <div className="font-medium">
                        {[
                          r.requester_name,
                          r.request_type === "release"
                            ? t("schichtplan.requestTypeRelease")
                            : r.request_type === "claim"
                              ? t("schichtplan.requestTypeClaim")
                              : r.request_type,
                        ]
                          .filter(Boolean)
                          .join(" · ")}
                      </div>
                      <div className="text-[var(--text-secondary)]" data-testid="exchange-shift">
                        {[
                          r.shift_date ? dayName(r.shift_date, locale, "short") : "",
                          r.shift_type,
                          `${clock(r.start_time)}–${clock(r.end_time)}`,
                        ]
                          .filter(Boolean)
                          .join(" · ")}
                      </div>
                      <div className="text-[var(--text-secondary)]" data-testid="exchange-taker">
                        {takerOf(r)
                          ? t("schichtplan.drawer.takesOver", { name: takerOf(r)! })
                          : t("schichtplan.drawer.takesOverNobody")}
                      </div>
                      {r.reason && <div className="text-[var(--text-muted)] italic">„{r.reason}“</div>}
                    </div>
                    <div className="flex gap-2">
                      <button
                        type="button"
                        className={buttonPrimary}
                        disabled={decide.isPending}
                        onClick={() => send(r.id, "approve")}
                      >
                        {t("schichtplan.approve")}
                      </button>
                      <button
                        type="button"
                        className={buttonSecondary}
                        disabled={decide.isPending}
                        onClick={() => setDenying(r.id)}
                      >
                        {t("schichtplan.deny")}
                      </button>
                    </div>
                  </div>
                  {denying === r.id && (
                    <div className="flex gap-2">
                      <input
                        className={inputClass}
                        placeholder={t("schichtplan.denyReasonPlaceholder")}
                        value={reason}
                        onChange={(e) => setReason(e.target.value)}
                      />
                      <button
                        type="button"
                        className={buttonPrimary}
                        disabled={decide.isPending}
                        onClick={() => send(r.id, "deny")}
                      >
                        {t("schichtplan.confirmDeny")}
                      </button>
                      <button type="button" className={buttonSecondary} onClick={() => setDenying(null)}>
                        {t("common.cancel")}
                      </button>
                    </div>
                  )}
                  {deciding === r.id && failure && <ActionRow error={failure} />}
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
    </section>
  );
}
