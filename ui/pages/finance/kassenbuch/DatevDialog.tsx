import { useState } from "react";
import { ApiError } from "../../../core/api/ApiError";
import { buttonPrimary, buttonSecondary } from "../../../core/components/controlStyles";
import { DateField } from "../../../core/components/DateField";
import { Dialog } from "../../../core/components/Dialog";
import { Field } from "../../../core/components/Field";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { monthDays } from "../exporte/months";
import { fetchDatevText } from "../api";
import { saveDatevText } from "../datevFile";
import { datevPreview } from "./datevPreview";

/** The tax adviser's export of the cash book: a look at its first lines, then the file. */
export function DatevDialog({ month, onClose }: { month: string; onClose: () => void }) {
  const { t } = useI18n();
  const days = monthDays(month);
  const [from, setFrom] = useState<string | null>(days.from);
  const [to, setTo] = useState<string | null>(days.to);
  const [preview, setPreview] = useState<ReturnType<typeof datevPreview> | null>(null);
  const [working, setWorking] = useState<"preview" | "export" | null>(null);
  const [failure, setFailure] = useState("");

  const run = async (kind: "preview" | "export", fallback: MessageKey) => {
    if (!from || !to) return;
    setFailure("");
    setWorking(kind);
    try {
      const text = await fetchDatevText(from, to);
      if (kind === "preview") setPreview(datevPreview(text));
      else if ((await saveDatevText(text, from, to)) !== null) onClose();
    } catch (error) {
      setFailure(error instanceof ApiError && error.message ? error.message : t(fallback));
    } finally {
      setWorking(null);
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
        disabled={working !== null || !from || !to}
        onClick={() => void run("export", "kassenbuch.exportFailed")}
        data-testid="datev-export"
      >
        {working === "export" ? t("kassenbuch.exporting") : t("kassenbuch.export")}
      </button>
    </>
  );
  return (
    <Dialog
      title={t("kassenbuch.datevExportTitle")}
      subtitle={t("kassenbuch.datevExportDescription", { month })}
      onClose={onClose}
      actions={actions}
      error={failure || undefined}
      width={760}
      testId="datev-dialog"
    >
      <div className="flex flex-col gap-4">
        <div className="flex flex-wrap gap-3">
          <Field label={t("kassenbuch.dateFrom")}>
            <DateField value={from} onChange={setFrom} testId="datev-from" />
          </Field>
          <Field label={t("kassenbuch.dateTo")}>
            <DateField value={to} onChange={setTo} testId="datev-to" />
          </Field>
        </div>
        <div>
          <button
            type="button"
            className={buttonSecondary}
            disabled={working !== null || !from || !to}
            onClick={() => (preview ? setPreview(null) : void run("preview", "kassenbuch.previewFailed"))}
            data-testid="datev-preview"
          >
            {preview ? t("kassenbuch.previewHide") : t("kassenbuch.previewShow")}
          </button>
        </div>
        {preview &&
          (preview.rows.length === 0 ? (
            <p className="text-sm text-[var(--text-muted)]">{t("kassenbuch.noEntriesInRange")}</p>
          ) : (
            <div className="overflow-x-auto rounded-[var(--radius-sm)] border border-[var(--border)]">
              <table className="w-full text-xs" data-testid="datev-preview-table">
                <thead className="bg-[var(--bg-card-hover)]">
                  <tr>
                    {preview.header.map((cell, i) => (
                      <th key={i} className="whitespace-nowrap px-2 py-1 text-start font-semibold">
                        {cell}
                      </th>
                    ))}
                  </tr>
                </thead>
                <tbody>
                  {preview.rows.map((row, r) => (
                    <tr key={r} className="border-t border-[var(--border)]">
                      {row.map((cell, i) => (
                        <td key={i} className="whitespace-nowrap px-2 py-1">
                          {cell}
                        </td>
                      ))}
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          ))}
      </div>
    </Dialog>
  );
}
