import { X } from "lucide-react";
import { lazy, Suspense, useEffect, useRef, useState } from "react";
import { Avatar } from "../../../core/components/Avatar";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import type { StaffRecord } from "../staffApi";
import { useStaffDocuments } from "../staffQueries";
import { AbsenceTab } from "./AbsenceTab";
import { DocumentsTab } from "./DocumentsTab";
import { MasterDataTab } from "./MasterDataTab";
import { OverviewTab } from "./OverviewTab";
import { fullName, isInactive } from "./directory";
import { roleBadgeClass, staffRoleLabel } from "./labels";

// The payroll tab (with its chart) loads on its first visit only.
const LohnTab = lazy(() => import("./LohnTab"));

export type ProfileTab = "overview" | "master" | "absence" | "documents" | "payroll";
const tabs: [ProfileTab, MessageKey][] = [
  ["overview", "mitarbeiter.tabOverview"],
  ["master", "mitarbeiter.tabMasterData"],
  ["absence", "mitarbeiter.tabAbsence"],
  ["documents", "mitarbeiter.tabDocuments"],
  ["payroll", "mitarbeiter.tabPayroll"],
];

/** A member's profile in a panel from the right; Escape or the backdrop closes it. */
export function ProfileDrawer({ member, onClose }: { member: StaffRecord; onClose: () => void }) {
  const { t } = useI18n();
  const [tab, setTab] = useState<ProfileTab>("overview");
  const documents = useStaffDocuments(member.id);
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      // A dialog opened from the drawer closes first.
      if (event.key === "Escape" && !document.querySelector('[role="dialog"][aria-modal="true"]')) {
        event.stopPropagation();
        close.current();
      }
    };
    document.addEventListener("keydown", onKey, true);
    return () => document.removeEventListener("keydown", onKey, true);
  }, []);

  const name = fullName(member, t("mitarbeiter.unknownName"));
  const documentCount = documents.data?.length ?? 0;
  return (
    <div className="fixed inset-0 z-40 bg-black/40" onMouseDown={onClose}>
      <aside
        role="complementary"
        aria-label={name}
        data-testid="profile-drawer"
        className="animate-slide-in-right absolute inset-y-0 right-0 flex w-full max-w-[520px] flex-col bg-[var(--bg-card)] shadow-[var(--shadow-lg)]"
        onMouseDown={(event) => event.stopPropagation()}
      >
        <header className="flex items-start gap-3 border-b border-[var(--border)] p-5">
          <Avatar name={name} size={56} />
          <div className="min-w-0 flex-1">
            <h2 className="truncate text-lg font-semibold">{name}</h2>
            <div className="mt-1 flex flex-wrap items-center gap-2 text-xs">
              <span className={`rounded-full px-2 py-0.5 font-medium ${roleBadgeClass(member.role)}`}>
                {staffRoleLabel(member.role, t)}
              </span>
              {isInactive(member) && (
                <span className="font-medium text-[var(--status-danger)]">{t("mitarbeiter.statusDeactivated")}</span>
              )}
            </div>
            <p className="mt-1 truncate text-sm text-[var(--text-secondary)]">
              {[member.phone, member.email].filter(Boolean).join(" · ")}
            </p>
          </div>
          <button
            type="button"
            className="rounded p-1 hover:bg-[var(--bg-card-hover)]"
            aria-label={t("dialog.close")}
            onClick={onClose}
          >
            <X size={18} />
          </button>
        </header>
        <nav className="flex gap-1 overflow-x-auto border-b border-[var(--border)] px-3" role="tablist">
          {tabs.map(([id, key]) => (
            <button
              key={id}
              type="button"
              role="tab"
              aria-selected={tab === id}
              className={`whitespace-nowrap border-b-2 px-3 py-2 text-sm font-medium ${tab === id ? "border-[var(--coral)] text-[var(--coral)]" : "border-transparent text-[var(--text-secondary)]"}`}
              onClick={() => setTab(id)}
            >
              {t(key)}
              {id === "documents" && documentCount > 0 && <span className="ml-1.5 text-xs">{documentCount}</span>}
            </button>
          ))}
        </nav>
        <div className="flex-1 overflow-y-auto p-5">
          {tab === "overview" && <OverviewTab member={member} onAbsence={() => setTab("absence")} />}
          {tab === "master" && <MasterDataTab member={member} />}
          {tab === "absence" && <AbsenceTab member={member} />}
          {tab === "documents" && <DocumentsTab member={member} />}
          {tab === "payroll" && (
            <Suspense fallback={<div className="h-48 animate-pulse rounded bg-[var(--bg-card-hover)]" />}>
              <LohnTab member={member} />
            </Suspense>
          )}
        </div>
      </aside>
    </div>
  );
}
