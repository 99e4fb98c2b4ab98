import { Plus } from "lucide-react";
import { useMemo, useState } from "react";
import { useNavigate } from "react-router";
import { Avatar } from "../../../core/components/Avatar";
import { ErrorState } from "../../../core/components/ErrorState";
import { EmptyState } from "../../../core/components/EmptyState";
import { showToast } from "../../../core/components/toasts";
import { toCsv } from "../../../core/format/csv";
import { saveBlob } from "../../../core/format/saveBlob";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { usePageAction } from "../../../core/shell/pageActions";
import { useStaffDirectory, useTrainingAll } from "../staffQueries";
import { CreateStaffDialog } from "./CreateStaffDialog";
import { DirectoryToolbar } from "./DirectoryToolbar";
import { ProfileDrawer } from "./ProfileDrawer";
import {
  completedCourseNames,
  contractOf,
  csvRows,
  filterMembers,
  fullName,
  isInactive,
  listName,
  nextSort,
  noFilter,
  sortMembers,
  type DirectoryFilter,
  type DirectorySort,
  type SortColumn,
} from "./directory";
import { contractLabel } from "./labels";

export default function MitarbeiterPage() {
  const { t } = useI18n();
  const navigate = useNavigate();
  const directory = useStaffDirectory();
  const training = useTrainingAll();
  const [filter, setFilter] = useState<DirectoryFilter>(noFilter);
  const [sort, setSort] = useState<DirectorySort>({ column: "first", ascending: true });
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [creating, setCreating] = useState(false);
  const [openId, setOpenId] = useState<string | null>(null);
  usePageAction("add-staff", () => setCreating(true));

  const members = useMemo(() => directory.data ?? [], [directory.data]);
  const courses = useMemo(() => completedCourseNames(training.data ?? []), [training.data]);
  const completed = useMemo(() => {
    const byMember = new Map(
      (training.data ?? []).map((m) => [
        m.staff_id,
        m.assignments.filter((a) => a.status === "completed").map((a) => a.course_name),
      ]),
    );
    return (id: string) => byMember.get(id) ?? [];
  }, [training.data]);
  const shown = useMemo(
    () => sortMembers(filterMembers(members, filter, completed), sort),
    [members, filter, completed, sort],
  );
  const selection = shown.filter((m) => selected.has(m.id));
  const open = members.find((m) => m.id === openId);

  const toggle = (id: string) =>
    setSelected((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });
  const allSelected = shown.length > 0 && shown.every((m) => selected.has(m.id));

  const exportCsv = async () => {
    const header = [
      t("mitarbeiter.fieldFirstName"),
      t("mitarbeiter.fieldLastName"),
      t("mitarbeiter.fieldEmail"),
      t("mitarbeiter.fieldWorkArea"),
      t("mitarbeiter.employmentType"),
      t("mitarbeiter.status"),
    ];
    const blob = new Blob([toCsv([header, ...csvRows(selection)])], { type: "text/csv" });
    if (await saveBlob(blob, `mitarbeiter-export-${new Date().toISOString().slice(0, 10)}.csv`))
      showToast(t("mitarbeiter.exportedToast", { count: selection.length }));
  };

  const header = (column: SortColumn, label: string) => {
    const active = sort.column === column;
    return (
      <th className="px-3 py-2 text-left font-medium">
        <button
          type="button"
          className="inline-flex items-center gap-1"
          onClick={() => setSort(nextSort(sort, column))}
        >
          {label}
          <span className={active ? "text-[var(--coral)]" : "text-[var(--text-muted)] opacity-50"}>
            {active && !sort.ascending ? "↓" : "↑"}
          </span>
        </button>
      </th>
    );
  };

  const table = () => {
    if (directory.isLoading)
      return (
        <div className="flex flex-col gap-2 p-2" aria-busy="true">
          {Array.from({ length: 10 }, (_, i) => (
            <div key={i} className="h-9 animate-pulse rounded bg-[var(--bg-card-hover)]" />
          ))}
        </div>
      );
    if (directory.error)
      return (
        <ErrorState error={directory.error} onRetry={() => void directory.refetch()} retrying={directory.isFetching} />
      );
    if (members.length === 0) return <EmptyState message={t("mitarbeiter.noStaffFound")} />;
    if (shown.length === 0) return <EmptyState message={t("mitarbeiter.noResultsForFilters")} />;
    return (
      <>
        <ul className="divide-y divide-[var(--border)] md:hidden">
          {shown.map((m) => (
            <li key={m.id}>
              <button
                type="button"
                className="flex w-full items-center gap-3 px-4 py-3 text-left"
                onClick={() => setOpenId(m.id)}
              >
                <Avatar name={fullName(m, t("mitarbeiter.unknownName"))} size={36} />
                <span className="min-w-0 flex-1">
                  <span className="block truncate font-medium">{fullName(m, t("mitarbeiter.unknownName"))}</span>
                  <span className="block truncate text-xs text-[var(--text-secondary)]">{m.email}</span>
                </span>
                {contractOf(m) && (
                  <span className="rounded-full bg-[var(--status-neutral-bg)] px-2 py-0.5 text-xs">
                    {contractLabel(contractOf(m), t, "list")}
                  </span>
                )}
              </button>
            </li>
          ))}
        </ul>
        <table className="hidden w-full text-sm md:table">
          <thead className="text-[var(--text-secondary)]">
            <tr className="border-b border-[var(--border)]">
              <th className="w-10 px-3 py-2">
                <input
                  type="checkbox"
                  aria-label={t("staff.selectAll")}
                  checked={allSelected}
                  onChange={() => setSelected(allSelected ? new Set() : new Set(shown.map((m) => m.id)))}
                />
              </th>
              {header("first", t("mitarbeiter.fieldFirstName"))}
              {header("last", t("mitarbeiter.fieldLastName"))}
              <th className="hidden px-3 py-2 text-left font-medium xl:table-cell">{t("mitarbeiter.username")}</th>
              {header("contract", t("mitarbeiter.employmentType"))}
              {header("status", t("mitarbeiter.status"))}
              <th className="w-10" />
            </tr>
          </thead>
          <tbody>
            {shown.map((m) => {
              const name = listName(m);
              return (
                <tr
                  key={m.id}
                  data-testid="staff-row"
                  className="group cursor-pointer border-b border-[var(--border)] last:border-0 hover:bg-[var(--bg-card-hover)]"
                  onClick={() => setOpenId(m.id)}
                >
                  <td className="px-3 py-2" onClick={(event) => event.stopPropagation()}>
                    <input
                      type="checkbox"
                      aria-label={t("staff.selectMember", { name: fullName(m, t("mitarbeiter.unknownName")) })}
                      checked={selected.has(m.id)}
                      onChange={() => toggle(m.id)}
                    />
                  </td>
                  <td className="px-3 py-2">
                    <span className="flex items-center gap-2">
                      <Avatar name={fullName(m, t("mitarbeiter.unknownName"))} size={28} />
                      {name.first}
                    </span>
                  </td>
                  <td className="px-3 py-2">{name.last}</td>
                  <td
                    className="hidden max-w-[220px] truncate px-3 py-2 text-[var(--text-secondary)] xl:table-cell"
                    title={m.email}
                  >
                    {m.email ?? "—"}
                  </td>
                  <td className="px-3 py-2">{contractLabel(contractOf(m), t, "list") || "—"}</td>
                  <td className="px-3 py-2">
                    {isInactive(m) ? (
                      <span className="text-[var(--status-danger)]">{t("mitarbeiter.inactive")}</span>
                    ) : (
                      <span className="text-[var(--status-success)]">{t("mitarbeiter.statusActive")}</span>
                    )}
                  </td>
                  <td className="px-3 py-2">
                    <span
                      className="invisible rounded p-1 text-[var(--text-secondary)] group-hover:visible"
                      aria-hidden="true"
                    >
                      <Plus size={16} />
                    </span>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </>
    );
  };

  return (
    <div className="flex flex-col gap-4" data-testid="mitarbeiter-page">
      <DirectoryToolbar filter={filter} onFilter={setFilter} courses={courses} />
      {selection.length > 0 && (
        <div
          className="flex flex-wrap items-center gap-3 rounded-[var(--radius-md)] bg-[var(--coral-light)] px-4 py-2 text-sm"
          data-testid="selection-bar"
        >
          <strong>{t("mitarbeiter.selectedCount", { count: selection.length })}</strong>
          <button type="button" className="underline" onClick={() => void navigate("/dashboard/schichten")}>
            {t("mitarbeiter.planShift")}
          </button>
          <button type="button" className="underline" onClick={() => void exportCsv()}>
            {t("mitarbeiter.exportCsv")}
          </button>
          <button
            type="button"
            className="ml-auto"
            aria-label={t("staff.clearSelection")}
            onClick={() => setSelected(new Set())}
          >
            ✕
          </button>
        </div>
      )}
      <section className="min-w-0 overflow-x-auto rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]">
        {table()}
      </section>
      {creating && <CreateStaffDialog onClose={() => setCreating(false)} />}
      {/* Keyed by member: another member's grants and forms start from their own record. */}
      {open && <ProfileDrawer key={open.id} member={open} onClose={() => setOpenId(null)} />}
    </div>
  );
}
