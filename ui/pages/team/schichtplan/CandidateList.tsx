import { Avatar } from "../../../core/components/Avatar";
import { ErrorState } from "../../../core/components/ErrorState";
import { Spinner } from "../../../core/components/Spinner";
import type { AvailableStaff } from "../../../core/data/records";
import { useAvailableStaff } from "../../../core/data/sharedQueries";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { Shift } from "../api";
import { candidatesFor } from "./drawer";

interface Props {
  shift: Shift;
  /** A checkbox to pick several people, a radio button to pick one. */
  control: "checkbox" | "radio";
  isChosen: (id: string) => boolean;
  onPick: (id: string) => void;
  testId: string;
}

/**
 * The people who could join a shift, read from the service: the free ones to pick, the others
 * greyed with the service's reason why not. Adding people and swapping one both choose here.
 */
export function CandidateList({ shift, control, isChosen, onPick, testId }: Props) {
  const { t } = useI18n();
  const available = useAvailableStaff(shift.id);
  const candidates: AvailableStaff[] = candidatesFor(available.data, shift);
  return (
    <>
      {available.isLoading && <Spinner size={18} />}
      {available.error && (
        <ErrorState error={available.error} onRetry={() => void available.refetch()} variant="inline" />
      )}
      {available.isSuccess && candidates.length === 0 && (
        <p className="text-[var(--text-muted)]">{t("schichtplan.noAvailableStaff")}</p>
      )}
      <ul className="flex max-h-56 flex-col overflow-y-auto" data-testid={testId}>
        {candidates.map((c) => (
          <li key={c.id}>
            <label className={`flex items-center gap-2 py-1 ${c.is_available ? "" : "opacity-50"}`} title={c.reason}>
              <input
                type={control}
                name={control === "radio" ? `${testId}-choice` : undefined}
                disabled={!c.is_available}
                checked={isChosen(c.id)}
                onChange={() => onPick(c.id)}
              />
              <Avatar name={c.name} size={22} />
              <span className="flex-1">{c.name}</span>
              {!c.is_available && c.reason && <span className="text-xs text-[var(--text-muted)]">{c.reason}</span>}
            </label>
          </li>
        ))}
      </ul>
    </>
  );
}
