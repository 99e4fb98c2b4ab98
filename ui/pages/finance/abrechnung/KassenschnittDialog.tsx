import { Camera, Loader2 } from "lucide-react";
import { useState } from "react";
import { ApiError } from "../../../core/api/ApiError";
import { buttonPrimary, buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { Dialog } from "../../../core/components/Dialog";
import { Field } from "../../../core/components/Field";
import { showToast } from "../../../core/components/toasts";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { extractKassenschnitt } from "../api";
import { useRecordKassenschnitt } from "../queries";
import type { Kassenschnitt } from "../records";
import {
  applyExtraction,
  canSave,
  emptyReportFields,
  fieldsOfReport,
  reportCents,
  type ReportFields,
} from "./kassenschnittForm";

interface Props {
  day: string;
  /** The report in force, when this dialog corrects it; the old one stays as an earlier version. */
  current: Kassenschnitt | null;
  onClose: () => void;
}

const figureFields: [keyof ReportFields, MessageKey][] = [
  ["revenue", "abrechnung.kassenschnitt.revenueLabel"],
  ["ec", "abrechnung.kassenschnitt.ecTotalLabel"],
  ["cash", "abrechnung.kassenschnitt.cashTotalLabel"],
  ["storno", "abrechnung.kassenschnitt.stornoLabel"],
];

type PhotoState = { kind: "none" } | { kind: "reading" } | { kind: "read" | "unavailable" | "failed"; name: string };

/** The register's closing report: typed in, or with the figures read from a photo where that is possible. */
export function KassenschnittDialog({ day, current, onClose }: Props) {
  const { t } = useI18n();
  const [fields, setFields] = useState<ReportFields>(() => (current ? fieldsOfReport(current) : emptyReportFields));
  const [photo, setPhoto] = useState<PhotoState>({ kind: "none" });
  const [imageUrl, setImageUrl] = useState<string | null>(current?.image_url ?? null);
  const [invalid, setInvalid] = useState(false);
  const save = useRecordKassenschnitt(day);

  const readPhoto = async (file: File) => {
    setPhoto({ kind: "reading" });
    try {
      const extraction = await extractKassenschnitt(file, day);
      if (extraction.image_url) setImageUrl(extraction.image_url);
      setFields((typed) => applyExtraction(typed, extraction));
      setPhoto({ kind: extraction.unavailable ? "unavailable" : "read", name: file.name });
    } catch (error) {
      const unavailable = error instanceof ApiError && (error.status === 501 || error.status === 503);
      setPhoto({ kind: unavailable ? "unavailable" : "failed", name: file.name });
    }
  };

  const submit = () => {
    const cents = reportCents(fields);
    setInvalid(cents === null);
    if (!cents) return;
    save.mutate(
      { business_date: day, ...cents, image_url: imageUrl },
      {
        onSuccess: () => {
          showToast(t("abrechnung.toastKassenschnittSaved"));
          onClose();
        },
      },
    );
  };

  const reading = photo.kind === "reading";
  const error = invalid
    ? t("abrechnung.kassenschnitt.invalidAmounts")
    : save.error
      ? save.error instanceof ApiError
        ? save.error.message
        : t("common.saveFailed")
      : undefined;
  const actions = (
    <>
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("common.cancel")}
      </button>
      <button
        type="button"
        className={buttonPrimary}
        disabled={!canSave(fields) || reading || save.isPending}
        onClick={submit}
        data-testid="kassenschnitt-save"
      >
        {save.isPending ? t("common.saving") : t("common.save")}
      </button>
    </>
  );
  return (
    <Dialog
      title={t(current ? "abrechnung.kassenschnitt.correctTitle" : "abrechnung.kassenschnitt.title")}
      subtitle={t(current ? "abrechnung.kassenschnitt.correctHint" : "abrechnung.kassenschnitt.description")}
      onClose={onClose}
      actions={actions}
      error={error}
      testId="kassenschnitt-dialog"
    >
      <div className="flex flex-col gap-4">
        <label
          className="flex cursor-pointer flex-col items-center gap-2 rounded-[var(--radius-md)] border-2 border-dashed border-[var(--border-strong)] p-4 text-center text-sm text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"
          data-testid="kassenschnitt-photo"
        >
          {reading ? (
            <Loader2 size={22} className="animate-spin" aria-hidden="true" />
          ) : (
            <Camera size={22} aria-hidden="true" />
          )}
          <span>
            {reading
              ? t("abrechnung.kassenschnitt.aiAnalyzing")
              : photo.kind === "none"
                ? t("abrechnung.kassenschnitt.uploadPhotoHint")
                : photo.name}
          </span>
          <input
            type="file"
            accept="image/*"
            className="sr-only"
            disabled={reading}
            onChange={(e) => {
              const file = e.target.files?.[0];
              if (file) void readPhoto(file);
              e.target.value = "";
            }}
          />
        </label>
        {photo.kind === "unavailable" && (
          <p
            role="status"
            className="rounded-[var(--radius-sm)] bg-amber-50 p-2 text-sm text-amber-800"
            data-testid="extraction-unavailable"
          >
            {t("abrechnung.kassenschnitt.extractionUnavailable")}
          </p>
        )}
        {photo.kind === "failed" && (
          <p role="alert" className="rounded-[var(--radius-sm)] bg-red-50 p-2 text-sm text-red-700">
            {t("abrechnung.kassenschnitt.aiExtractionFailed")}
          </p>
        )}
        <div className="grid grid-cols-2 gap-3">
          {figureFields.map(([name, label]) => (
            <Field key={name} label={t(label)}>
              <input
                className={inputClass}
                inputMode="decimal"
                placeholder={t("abrechnung.kassenschnitt.amountPlaceholder")}
                value={fields[name]}
                onChange={(e) => {
                  const value = e.target.value;
                  setFields((typed) => ({ ...typed, [name]: value }));
                }}
                data-testid={`kassenschnitt-${name}`}
              />
            </Field>
          ))}
        </div>
      </div>
    </Dialog>
  );
}
