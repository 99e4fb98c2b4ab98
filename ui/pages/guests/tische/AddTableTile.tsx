import { Plus } from "lucide-react";
import { useState } from "react";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useCreateTable } from "../areaQueries";
import { SeatFields, type TableDraft } from "./SeatFields";
import { formFailure, seatCount } from "./tableForm";
import { Warning } from "./Warning";

const blank: TableDraft = { name: "", min: "1", max: "4" };

function AddForm({ areaId, onClose }: { areaId: string; onClose: () => void }) {
  const { t } = useI18n();
  const create = useCreateTable(areaId);
  const [draft, setDraft] = useState(blank);
  const [online, setOnline] = useState(true);
  const failure = formFailure(create.error, t("tische.addFailed"), t);
  const name = draft.name.trim();
  return (
    <form
      className="flex flex-col gap-2 rounded-[var(--radius-md)] border border-[var(--coral)] bg-[var(--bg-card)] p-3"
      data-testid="table-add-form"
      onSubmit={(event) => {
        event.preventDefault();
        create.mutate(
          { name, min_capacity: seatCount(draft.min), max_capacity: seatCount(draft.max), online_bookable: online },
          { onSuccess: onClose },
        );
      }}
    >
      <SeatFields
        draft={draft}
        onChange={setDraft}
        failure={failure}
        namePlaceholder={t("tische.newNamePlaceholder")}
      />
      <label className="flex items-center gap-2 text-sm text-[var(--text-secondary)]">
        <input
          type="checkbox"
          className="h-4 w-4 accent-[var(--coral)]"
          checked={online}
          onChange={(event) => setOnline(event.target.checked)}
        />
        {t("tische.onlineBookable")}
      </label>
      {failure && !failure.field && <Warning text={failure.text} />}
      <div className="flex gap-2">
        <button type="submit" className={`${buttonPrimary} flex-1 px-3 py-1.5`} disabled={!name || create.isPending}>
          {t("tische.add")}
        </button>
        <button type="button" className={`${buttonSecondary} py-1.5`} onClick={onClose}>
          {t("common.cancel")}
        </button>
      </div>
    </form>
  );
}

/** The grid's last cell: a dashed tile that opens the form for a new table. */
export function AddTableTile({ areaId }: { areaId: string }) {
  const { t } = useI18n();
  const [open, setOpen] = useState(false);
  if (open) return <AddForm areaId={areaId} onClose={() => setOpen(false)} />;
  return (
    <button
      type="button"
      className="flex min-h-[104px] flex-col items-center justify-center gap-1 rounded-[var(--radius-md)] border-2 border-dashed border-[var(--border-strong)] text-sm text-[var(--text-secondary)] hover:border-[var(--coral)] hover:text-[var(--coral)]"
      onClick={() => setOpen(true)}
      data-testid={`table-add-${areaId}`}
    >
      <Plus size={20} />
      {t("tische.addTable")}
    </button>
  );
}
