import type { LucideIcon } from "lucide-react";
import { Loader2 } from "lucide-react";
import type { ReactNode } from "react";
import { buttonPrimary } from "../../../core/components/controlStyles";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { instantText } from "../../../core/format/venueClock";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { LastExport } from "./lastExports";
import { fileSize } from "./workbooks";

interface Props {
  testId: string;
  icon: LucideIcon;
  title: string;
  description: string;
  /** Framed in coral: the one export that gathers the others. */
  highlighted?: boolean;
  children?: ReactNode;
  /** undefined while unknown (not yet read, or not readable for this role), null for never. */
  last?: LastExport | null;
  /** The size of the file this card saved during this visit, if it saved one. */
  size?: number | null;
  button: string;
  busyText: string;
  busy: boolean;
  onRun: () => void;
  failure?: string;
}

/** The frame every export card shares: what it makes, its inputs, when it was last made, its button and error line. */
export function ExportCard(props: Props) {
  const { t } = useI18n();
  const clock = useVenueClock();
  const Icon = props.icon;
  const { last, size } = props;
  return (
    <article
      className={`flex flex-col gap-4 rounded-[var(--radius-md)] border bg-[var(--bg-card)] p-5 ${
        props.highlighted ? "border-2 border-[var(--coral)]" : "border-[var(--border)]"
      }`}
      data-testid={props.testId}
    >
      <div className="flex items-start gap-3">
        <span className="rounded-[var(--radius-sm)] bg-[var(--coral-light)] p-2 text-[var(--coral-dark)]">
          <Icon size={20} aria-hidden="true" />
        </span>
        <div>
          <h2 className="text-base font-semibold">{props.title}</h2>
          <p className="text-sm text-[var(--text-secondary)]">{props.description}</p>
        </div>
      </div>
      {props.children}
      {(last !== undefined || (size ?? null) !== null) && (
        <dl className="grid grid-cols-[auto_1fr] gap-x-3 gap-y-1 text-xs text-[var(--text-muted)]">
          {last !== undefined && (
            <>
              <dt>{t("exporte.lastExport")}</dt>
              <dd data-testid="last-export">
                {last === null
                  ? t("exporte.neverExported")
                  : `${instantText(last.at, clock, "weekdayDayTime")}${last.by ? ` · ${last.by}` : ""}`}
              </dd>
            </>
          )}
          {size !== undefined && size !== null && (
            <>
              <dt>{t("exporte.size")}</dt>
              <dd data-testid="export-size">{fileSize(size)}</dd>
            </>
          )}
        </dl>
      )}
      <div className="mt-auto">
        <button
          type="button"
          className={buttonPrimary}
          onClick={props.onRun}
          disabled={props.busy}
          data-testid={`${props.testId}-export`}
        >
          {props.busy ? (
            <>
              <Loader2 size={16} className="animate-spin" aria-hidden="true" /> {props.busyText}
            </>
          ) : (
            props.button
          )}
        </button>
        {props.failure && (
          <p role="alert" className="mt-2 text-sm text-red-700" data-testid={`${props.testId}-error`}>
            {props.failure}
          </p>
        )}
      </div>
    </article>
  );
}
