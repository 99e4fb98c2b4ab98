import { ImagePlus } from "lucide-react";
import { useState } from "react";
import { ApiError } from "../../../core/api/ApiError";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { Dialog } from "../../../core/components/Dialog";
import { Field } from "../../../core/components/Field";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { uploadReceipt } from "../api";
import { useAddPurchase } from "../queries";
import { canSavePurchase, emptyPurchase, purchaseOf, type PurchaseFields } from "./purchaseForm";

/** A purchase paid from the till; the receipt photo goes up first and its address comes along. */
export function PurchaseDialog({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  const [fields, setFields] = useState<PurchaseFields>(emptyPurchase);
  const [receipt, setReceipt] = useState<File | null>(null);
  const [failure, setFailure] = useState("");
  const [sending, setSending] = useState(false);
  const add = useAddPurchase();
  const set = (patch: Partial<PurchaseFields>) => setFields((typed) => ({ ...typed, ...patch }));

  const save = async () => {
    setFailure("");
    if (!purchaseOf(fields)) {
      setFailure(t("kassenbuch.invalidAmount"));
      return;
    }
    setSending(true);
    try {
      const receiptUrl = receipt ? await uploadReceipt(receipt) : undefined;
      await add.mutateAsync(purchaseOf(fields, receiptUrl)!);
      onClose();
    } catch (error) {
      setFailure(error instanceof ApiError && error.message ? error.message : t("common.saveFailed"));
    } finally {
      setSending(false);
    }
  };

  const actions = (
    <>
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("common.cancel")}
      </button>
      <button
        type="button"
        className={buttonPrimary}
        disabled={!canSavePurchase(fields) || sending}
        onClick={() => void save()}
        data-testid="purchase-save"
      >
        {sending ? t("common.saving") : t("common.save")}
      </button>
    </>
  );
  return (
    <Dialog
      title={t("kassenbuch.addPurchaseTitle")}
      subtitle={t("kassenbuch.addPurchaseDescription")}
      onClose={onClose}
      actions={actions}
      error={failure || undefined}
      testId="purchase-dialog"
    >
      <div className="flex flex-col gap-3">
        <Field label={t("kassenbuch.descriptionLabel")}>
          <input
            className={inputClass}
            placeholder={t("kassenbuch.descriptionPlaceholder")}
            value={fields.description}
            onChange={(e) => set({ description: e.target.value })}
            data-testid="purchase-description"
          />
        </Field>
        <div className="grid grid-cols-2 gap-3">
          <Field label={t("kassenbuch.amountLabel")}>
            <input
              className={inputClass}
              inputMode="decimal"
              placeholder={t("kassenbuch.amountPlaceholder")}
              value={fields.amount}
              onChange={(e) => set({ amount: e.target.value })}
              data-testid="purchase-amount"
            />
          </Field>
          <Field label={t("kassenbuch.paymentMethodLabel")}>
            <select
              className={inputClass}
              value={fields.method}
              onChange={(e) => set({ method: e.target.value === "card" ? "card" : "cash" })}
              data-testid="purchase-method"
            >
              <option value="cash">{t("kassenbuch.zahlartBar")}</option>
              <option value="card">{t("kassenbuch.zahlartKarte")}</option>
            </select>
          </Field>
        </div>
        <Field label={t("kassenbuch.categoryLabel")}>
          <input
            className={inputClass}
            placeholder={t("kassenbuch.categoryPlaceholder")}
            value={fields.category}
            onChange={(e) => set({ category: e.target.value })}
          />
        </Field>
        <label className="flex cursor-pointer items-center gap-2 rounded-[var(--radius-md)] border-2 border-dashed border-[var(--border-strong)] p-3 text-sm text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]">
          <ImagePlus size={18} aria-hidden="true" />
          <span>{receipt ? receipt.name : t("kassenbuch.uploadReceiptPhoto")}</span>
          <input
            type="file"
            accept="image/*"
            className="sr-only"
            onChange={(e) => setReceipt(e.target.files?.[0] ?? null)}
            data-testid="purchase-receipt"
          />
        </label>
      </div>
    </Dialog>
  );
}
