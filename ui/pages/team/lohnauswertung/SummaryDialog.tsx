import { buttonSecondary } from "../../../core/components/controlStyles";
import { Dialog } from "../../../core/components/Dialog";
import { formatEuros } from "../../../core/format/money";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { ContractBadge } from "./ContractBadge";
import { groupRows, type PayrollRow } from "./payroll";

const oneDecimal = (n: number) => n.toLocaleString("de-DE", { maximumFractionDigits: 1, minimumFractionDigits: 1 });

/** Counts, hours and gross by area and by contract type. */
export function SummaryDialog({ rows, onClose }: { rows: readonly PayrollRow[]; onClose: () => void }) {
  const { t } = useI18n();
  const sections = [
    { title: t("lohnauswertung.byArea"), groups: groupRows(rows, (r) => r.area), badge: false },
    { title: t("lohnauswertung.byContractType"), groups: groupRows(rows, (r) => r.contract), badge: true },
  ];
  return (
    <Dialog
      title={t("lohnauswertung.summaryTitle")}
      onClose={onClose}
      testId="payroll-summary"
      actions={
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("nav.close")}
        </button>
      }
    >
      <div className="flex flex-col gap-5">
        {sections.map(({ title, groups, badge }) => (
          <section key={title}>
            <h3 className="mb-2 text-sm font-semibold">{title}</h3>
            <ul className="flex flex-col gap-2 text-sm">
              {groups.map((g) => (
                <li key={g.name} className="flex items-center justify-between gap-3">
                  <span className="flex items-center gap-2">
                    {badge ? <ContractBadge contract={g.name} /> : <span className="font-medium">{g.name}</span>}
                    <span className="text-[var(--text-secondary)]">
                      {t("veranstaltungen.staffCount", { count: g.count })} ·{" "}
                      {t("mitarbeiter.hoursValue", { hours: oneDecimal(g.hours) })}
                    </span>
                  </span>
                  <span className="font-semibold tabular-nums">{formatEuros(g.gross)} €</span>
                </li>
              ))}
            </ul>
          </section>
        ))}
      </div>
    </Dialog>
  );
}
