import { UserPlus } from "lucide-react";
import { useState, type ReactNode } from "react";
import { DataTable, type Column } from "../../../core/components/DataTable";
import { buttonPrimary } from "../../../core/components/controlStyles";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { roleLabel } from "../../../core/shell/roles";
import type { Invite } from "../invitesApi";
import { useInvites } from "../invitesQueries";
import { formatExpiry } from "./formatExpiry";
import { InviteDialog } from "./InviteDialog";
import { inviteState, type InviteState } from "./inviteStatus";

const stateLooks: Record<
  InviteState,
  { key: "staffInvites.statusPending" | "staffInvites.statusUsed" | "staffInvites.statusExpired"; className: string }
> = {
  pending: { key: "staffInvites.statusPending", className: "bg-[var(--coral-light-subtle)] text-[var(--coral)]" },
  used: { key: "staffInvites.statusUsed", className: "bg-[var(--status-neutral-bg)] text-[var(--text-secondary)]" },
  expired: {
    key: "staffInvites.statusExpired",
    className: "bg-[var(--status-neutral-bg)] text-[var(--text-secondary)]",
  },
};

export default function StaffInvitesPage() {
  const { t } = useI18n();
  const clock = useVenueClock();
  const invites = useInvites();
  const [inviting, setInviting] = useState(false);
  const rows = invites.data ?? [];
  const now = new Date();
  // Expired codes stay listed for the record, drawn faint.
  const faint = (invite: Invite, content: ReactNode) => (
    <span className={inviteState(invite, now) === "expired" ? "opacity-50" : ""}>{content}</span>
  );

  const columns: Column<Invite>[] = [
    { key: "code", header: t("staffInvites.colCode"), className: "font-mono font-bold", cell: (i) => faint(i, i.code) },
    { key: "role", header: t("staffInvites.colRole"), cell: (i) => faint(i, roleLabel(i.role, t)) },
    {
      key: "status",
      header: t("staffInvites.colStatus"),
      cell: (i) => {
        const look = stateLooks[inviteState(i, now)];
        return faint(
          i,
          <span
            className={`rounded-full px-2 py-0.5 text-xs font-semibold ${look.className}`}
            data-testid="invite-status"
          >
            {t(look.key)}
          </span>,
        );
      },
    },
    { key: "createdBy", header: t("staffInvites.colCreatedBy"), cell: (i) => faint(i, i.created_by || "—") },
    {
      key: "validUntil",
      header: t("staffInvites.colValidUntil"),
      className: "whitespace-nowrap",
      cell: (i) => faint(i, formatExpiry(i.expires_at, clock)),
    },
  ];

  return (
    <div className="flex flex-col gap-4" data-testid="invites-page">
      <header className="flex flex-wrap items-center justify-between gap-3">
        <div>
          <h1 className="text-xl font-semibold">{t("staffInvites.title")}</h1>
          {invites.data && (
            <p className="text-sm text-[var(--text-secondary)]" data-testid="invites-count">
              {t(rows.length === 1 ? "staffInvites.countOne" : "staffInvites.countMany", { count: rows.length })}
            </p>
          )}
        </div>
        <button type="button" className={buttonPrimary} onClick={() => setInviting(true)} data-testid="invite-open">
          <UserPlus size={16} />
          {t("staffInvites.inviteStaff")}
        </button>
      </header>
      <section className="rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-2">
        <DataTable
          columns={columns}
          rows={rows}
          rowKey={(i) => i.id || i.code}
          query={invites}
          failedTitle={t("invites.loadFailed")}
          empty={{ title: t("staffInvites.emptyTitle"), subtitle: t("staffInvites.emptyBody") }}
          testId="invites-table"
          rowTestId="invite-row"
        />
      </section>
      {inviting && <InviteDialog onClose={() => setInviting(false)} />}
    </div>
  );
}
