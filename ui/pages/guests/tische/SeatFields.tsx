import { inputBase } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { FormFailure } from "./tableForm";
import { Warning } from "./Warning";

export interface TableDraft {
  name: string;
  min: string;
  max: string;
}

interface Props {
  draft: TableDraft;
  onChange: (draft: TableDraft) => void;
  failure: FormFailure | undefined;
  namePlaceholder: string;
}

/** Name and seat range of a table form; a refusal the service tied to a field shows under it. */
export function SeatFields({ draft, onChange, failure, namePlaceholder }: Props) {
  const { t } = useI18n();
  const refused = (field: FormFailure["field"]) => (failure && failure.field === field ? failure.text : undefined);
  const seatField = (key: "min" | "max", field: "min_capacity" | "max_capacity", placeholder: string) => (
    <div className="flex min-w-0 flex-1 flex-col gap-1">
      <input
        type="number"
        inputMode="numeric"
        className={`${inputBase} w-full min-w-0`}
        placeholder={placeholder}
        aria-label={placeholder}
        aria-invalid={Boolean(refused(field))}
        value={draft[key]}
        onChange={(event) => onChange({ ...draft, [key]: event.target.value })}
        data-testid={`table-${key}`}
      />
      <Warning text={refused(field)} />
    </div>
  );
  return (
    <>
      <input
        className={`${inputBase} w-full`}
        placeholder={namePlaceholder}
        aria-label={namePlaceholder}
        aria-invalid={Boolean(refused("name"))}
        value={draft.name}
        onChange={(event) => onChange({ ...draft, name: event.target.value })}
        data-testid="table-name"
      />
      <Warning text={refused("name")} />
      <div className="flex gap-2">
        {seatField("min", "min_capacity", t("tische.minGuestsPlaceholder"))}
        {seatField("max", "max_capacity", t("tische.maxGuestsPlaceholder"))}
      </div>
    </>
  );
}
