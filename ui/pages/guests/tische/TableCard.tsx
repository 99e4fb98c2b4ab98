import { Pencil, X } from "lucide-react";
import { useState } from "react";
import { buttonPrimary } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useUpdateTable } from "../areaQueries";
import type { Table } from "../areasApi";
import { OnlineSwitch } from "./OnlineSwitch";
import { SeatFields, type TableDraft } from "./SeatFields";
import { formFailure, seatCount } from "./tableForm";
import { Warning } from "./Warning";

const cardClass =
  "flex flex-col gap-2 rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)] p-3 shadow-[var(--shadow-sm)]";

function EditForm({ table, areaId, onClose }: { table: Table; areaId: string; onClose: () => void }) {
  const { t } = useI18n();
  const save = useUpdateTable(areaId);
  const [draft, setDraft] = useState<TableDraft>({
    name: table.name,
    min: String(table.min_capacity),
    max: String(table.max_capacity),
  });
  const failure = formFailure(save.error, t("tische.saveFailed"), t);
  const submit = () =>
    save.mutate(
      {
        tableId: table.id,
        change: { name: draft.name.trim(), min_capacity: seatCount(draft.min), max_capacity: seatCount(draft.max) },
      },
      { onSuccess: onClose },
    );
  return (
    <form
      className={cardClass}
      data-testid={`table-card-${table.id}`}
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <SeatFields draft={draft} onChange={setDraft} failure={failure} namePlaceholder={t("tische.namePlaceholder")} />
      {failure && !failure.field && <Warning text={failure.text} />}
      <div className="flex items-center gap-2">
        <button type="submit" className={`${buttonPrimary} flex-1 px-3 py-1.5`} disabled={save.isPending}>
          {t("common.save")}
        </button>
        <button
          type="button"
          className="rounded-[var(--radius-sm)] p-1.5 text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"
          aria-label={t("common.cancel")}
          onClick={onClose}
        >
          <X size={16} />
        </button>
      </div>
    </form>
  );
}

/** One table: its name, seat range and online switch; the pencil turns it into its edit form. */
export function TableCard({ table, areaId }: { table: Table; areaId: string }) {
  const { t } = useI18n();
  const [editing, setEditing] = useState(false);
  const toggle = useUpdateTable(areaId, t("tische.toggleFailed"));
  if (editing) return <EditForm table={table} areaId={areaId} onClose={() => setEditing(false)} />;
  return (
    <div className={cardClass} data-testid={`table-card-${table.id}`}>
      <div className="flex items-start justify-between gap-2">
        <div className="min-w-0">
          <p className="truncate font-semibold" data-testid="table-card-name">
            {table.name}
          </p>
          <p className="text-sm text-[var(--text-secondary)]" data-testid="table-card-seats">
            {table.min_capacity} – {table.max_capacity} P.
          </p>
        </div>
        <button
          type="button"
          className="rounded-[var(--radius-sm)] p-1.5 text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"
          aria-label={t("common.edit")}
          onClick={() => setEditing(true)}
          data-testid="table-edit"
        >
          <Pencil size={15} />
        </button>
      </div>
      <OnlineSwitch
        checked={table.online_bookable}
        pending={toggle.isPending}
        failure={toggle.errorText}
        onChange={(online) => toggle.mutate({ tableId: table.id, change: { online_bookable: online } })}
        testId={`table-online-${table.id}`}
      />
    </div>
  );
}
