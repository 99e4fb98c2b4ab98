import { ImageIcon } from "lucide-react";
import { useState } from "react";
import { Avatar } from "../../../core/components/Avatar";
import type { Purchase } from "../../../core/data/normalisers";
import { formatDay } from "../../../core/format/fieldFormats";
import { formatCents } from "../../../core/format/money";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { ReceiptImage } from "./ReceiptImage";

/** The month's purchases paid from the till; a receipt opens full-size. */
export function PurchasesTable({ purchases }: { purchases: readonly Purchase[] }) {
  const { t, locale } = useI18n();
  const [receipt, setReceipt] = useState<string | null>(null);
  const columns: MessageKey[] = [
    "kassenbuch.colDate",
    "kassenbuch.colStaff",
    "kassenbuch.colDescription",
    "kassenbuch.colAmount",
    "kassenbuch.colPaymentMethod",
    "kassenbuch.receipt",
  ];
  return (
    <div className="overflow-x-auto rounded-[var(--radius-md)] border border-[var(--border)] bg-[var(--bg-card)]">
      <table className="w-full text-sm" data-testid="purchases-table">
        <thead className="text-xs uppercase text-[var(--text-muted)]">
          <tr>
            {columns.map((key) => (
              <th key={key} className="px-3 py-2 text-start font-semibold">
                {t(key)}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {purchases.map((p) => (
            <tr key={p.id} className="border-t border-[var(--border)]" data-testid="purchase-row">
              <td className="px-3 py-2 whitespace-nowrap">{p.date ? formatDay(p.date, locale) : "—"}</td>
              <td className="px-3 py-2">
                {p.staff_name ? (
                  <span className="flex items-center gap-2">
                    <Avatar name={p.staff_name} size={24} /> {p.staff_name}
                  </span>
                ) : (
                  "–"
                )}
              </td>
              <td className="px-3 py-2">{p.description}</td>
              <td className="px-3 py-2 tabular-nums text-red-700">€ {formatCents(p.betrag_cents)}</td>
              <td className="px-3 py-2">
                {p.zahlart === "bar" ? (
                  <span className="font-semibold text-green-700">{t("kassenbuch.zahlartBar")}</span>
                ) : (
                  <span className="font-semibold text-blue-700">{t("kassenbuch.zahlartKarte")}</span>
                )}
              </td>
              <td className="px-3 py-2">
                {p.beleg_url ? (
                  <button
                    type="button"
                    onClick={() => setReceipt(p.beleg_url ?? null)}
                    aria-label={t("kassenbuch.viewReceipt")}
                  >
                    <ReceiptImage url={p.beleg_url} alt="" className="h-9 w-9 rounded object-cover" />
                  </button>
                ) : (
                  <ImageIcon size={18} className="opacity-30" aria-hidden="true" />
                )}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      {receipt && (
        <div
          className="fixed inset-0 z-50 flex items-center justify-center bg-black/80 p-6"
          role="dialog"
          aria-label={t("kassenbuch.receiptFullViewDescription")}
          onClick={() => setReceipt(null)}
        >
          <ReceiptImage url={receipt} alt={t("kassenbuch.receiptFullView")} className="max-h-full max-w-full rounded" />
        </div>
      )}
    </div>
  );
}
