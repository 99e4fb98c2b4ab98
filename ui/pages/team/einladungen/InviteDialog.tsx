import { useEffect, useRef, useState } from "react";
import { Dialog } from "../../../core/components/Dialog";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { showToast } from "../../../core/components/toasts";
import { errorToMessage } from "../../../core/api/errorMessage";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { roleLabel } from "../../../core/shell/roles";
import { inviteRoles, type CreatedInvite, type InviteRole } from "../invitesApi";
import { useCreateInvite } from "../invitesQueries";
import { formatExpiry } from "./formatExpiry";
import { InviteQr } from "./InviteQr";

export function InviteDialog({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  const [role, setRole] = useState<InviteRole>("staff");
  const [created, setCreated] = useState<CreatedInvite | null>(null);
  const create = useCreateInvite();

  const generate = () =>
    create.mutate(role, {
      onSuccess: (invite) => {
        setCreated(invite);
        showToast(t("staffInvites.createdToast"));
      },
      onError: (error) =>
        showToast(errorToMessage(error, t("staffInvites.createErrorFallback"), t) ?? "", { tone: "error" }),
    });

  return (
    <Dialog
      title={t("staffInvites.modalTitle")}
      onClose={onClose}
      width={460}
      testId="invite-dialog"
      actions={
        created ? (
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("staffInvites.modalClose")}
          </button>
        ) : (
          <>
            <button type="button" className={buttonSecondary} onClick={onClose}>
              {t("common.cancel")}
            </button>
            <button
              type="button"
              className={buttonPrimary}
              disabled={create.isPending}
              onClick={generate}
              data-testid="invite-generate"
            >
              {create.isPending ? t("staffInvites.creating") : t("staffInvites.generateCode")}
            </button>
          </>
        )
      }
    >
      {created ? (
        <CreatedView invite={created} />
      ) : (
        <fieldset>
          <legend className="mb-2 text-sm font-medium">{t("staffInvites.selectRole")}</legend>
          <div className="flex rounded-[var(--radius-sm)] border border-[var(--border)] p-1" role="radiogroup">
            {inviteRoles.map((choice) => (
              <button
                key={choice}
                type="button"
                role="radio"
                aria-checked={role === choice}
                onClick={() => setRole(choice)}
                className={`flex-1 rounded-[var(--radius-sm)] px-3 py-1.5 text-sm font-medium ${role === choice ? "bg-[var(--coral)] text-white" : "text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"}`}
              >
                {roleLabel(choice, t)}
              </button>
            ))}
          </div>
        </fieldset>
      )}
    </Dialog>
  );
}

function CreatedView({ invite }: { invite: CreatedInvite }) {
  const { t } = useI18n();
  const clock = useVenueClock();
  const [copied, setCopied] = useState(false);
  const [qr, setQr] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(invite.code);
    } catch {
      return; // A refused clipboard leaves the code on screen to type.
    }
    setCopied(true);
    showToast(t("staffInvites.copied"));
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setCopied(false), 2000);
  };

  return (
    <div className="flex flex-col items-center gap-3 text-center" data-testid="invite-result">
      <p className="text-sm text-[var(--text-secondary)]">{t("staffInvites.inviteCodeLabel")}</p>
      <p className="font-mono text-3xl font-bold tracking-[0.3em]" data-testid="invite-code">
        {invite.code}
      </p>
      <button type="button" className={buttonSecondary} onClick={() => void copy()}>
        <span className={copied ? "text-emerald-600" : ""}>
          {copied ? t("staffInvites.copied") : t("staffInvites.copy")}
        </span>
      </button>
      <dl className="grid grid-cols-[auto_auto] gap-x-2 gap-y-1 text-sm">
        <dt className="text-[var(--text-secondary)]">{t("staffInvites.venueCodeLabel")}</dt>
        <dd className="font-mono font-semibold" data-testid="invite-venue-code">
          {invite.venue_code}
        </dd>
        <dt className="text-[var(--text-secondary)]">{t("staffInvites.validUntilLabel")}</dt>
        <dd>{formatExpiry(invite.expires_at, clock)}</dd>
      </dl>
      <button type="button" className="text-sm font-medium text-[var(--coral)]" onClick={() => setQr((on) => !on)}>
        {qr ? t("staffInvites.hideQr") : t("staffInvites.showQr")}
      </button>
      {qr && <InviteQr code={invite.code} venueCode={invite.venue_code} />}
    </div>
  );
}
