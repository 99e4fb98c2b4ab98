import { useI18n } from "../../../core/i18n/I18nProvider";
import { Warning } from "./Warning";

interface Props {
  /** The service's value: the box changes only when the refreshed record arrives. */
  checked: boolean;
  pending: boolean;
  failure: string;
  onChange: (online: boolean) => void;
  testId: string;
}

/** "Online buchbar" of an area or a table, sent at once. */
export function OnlineSwitch({ checked, pending, failure, onChange, testId }: Props) {
  const { t } = useI18n();
  return (
    <div className="flex flex-col items-start gap-1">
      <label className="flex cursor-pointer items-center gap-2 text-sm text-[var(--text-secondary)]">
        <input
          type="checkbox"
          className="h-4 w-4 accent-[var(--coral)]"
          checked={checked}
          disabled={pending}
          onChange={(event) => onChange(event.target.checked)}
          data-testid={testId}
        />
        {t("tische.onlineBookable")}
      </label>
      <Warning text={failure} />
    </div>
  );
}
