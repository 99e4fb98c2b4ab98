import { X } from "lucide-react";
import { useRef, useState } from "react";
import { errorToMessage } from "../../../core/api/errorMessage";
import { buttonSecondary, inputClass } from "../../../core/components/controlStyles";
import { ErrorState } from "../../../core/components/ErrorState";
import { showToast } from "../../../core/components/toasts";
import { useI18n } from "../../../core/i18n/I18nProvider";
import type { MessageKey } from "../../../core/i18n/keys";
import { saveBlob } from "../../../core/format/saveBlob";
import { fetchStaffDocumentFile, type StaffDocument, type StaffRecord } from "../staffApi";
import { useDeleteDocument, useStaffDocuments, useUploadDocument } from "../staffQueries";

const categories: [string, string, MessageKey][] = [
  ["vertrag", "📄", "mitarbeiter.docContracts"],
  ["persoenlich", "👤", "mitarbeiter.docPersonal"],
  ["amtlich", "🏛️", "mitarbeiter.docOfficial"],
  ["sonstige", "📋", "mitarbeiter.docOther"],
];

/** The member's documents by category; uploads go with the chosen category. */
export function DocumentsTab({ member }: { member: StaffRecord }) {
  const { t } = useI18n();
  // Read afresh each time the tab opens: another device may have filed something meanwhile.
  const query = useStaffDocuments(member.id);
  const [open, setOpen] = useState<ReadonlySet<string>>(new Set(["vertrag"]));
  const [category, setCategory] = useState("vertrag");
  const picker = useRef<HTMLInputElement>(null);
  const upload = useUploadDocument(member.id);
  const remove = useDeleteDocument(member.id);

  const onFile = (file: File | undefined) => {
    if (!file) return;
    upload.mutate(
      { category, file },
      {
        onSuccess: () => showToast(t("mitarbeiter.docUploaded", { name: file.name })),
        onError: (error) => showToast(errorToMessage(error, t("mitarbeiter.uploadFailed"), t)!, { tone: "error" }),
        onSettled: () => {
          if (picker.current) picker.current.value = "";
        },
      },
    );
  };
  const onDelete = (doc: StaffDocument) => {
    if (!window.confirm(t("staff.confirmDeleteDocument", { name: doc.name }))) return;
    remove.mutate(doc.id, {
      onSuccess: () => showToast(t("mitarbeiter.docDeleted", { name: doc.name })),
      onError: (error) => showToast(errorToMessage(error, t("mitarbeiter.deleteFailed"), t)!, { tone: "error" }),
    });
  };
  const onOpen = async (doc: StaffDocument) => {
    try {
      const file = await fetchStaffDocumentFile(doc);
      await saveBlob(file.blob, file.fileName);
    } catch (error) {
      showToast(errorToMessage(error, t("common.error"), t)!, { tone: "error" });
    }
  };
  const toggle = (id: string) =>
    setOpen((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });

  if (query.isLoading)
    return (
      <div className="flex flex-col gap-2">
        {[0, 1, 2].map((i) => (
          <div key={i} className="h-10 animate-pulse rounded bg-[var(--bg-card-hover)]" />
        ))}
      </div>
    );
  if (query.error) return <ErrorState error={query.error} onRetry={() => void query.refetch()} />;
  const documents = query.data ?? [];

  return (
    <div className="flex flex-col gap-3" data-testid="documents-tab">
      <div className="flex items-center gap-2">
        <select
          className={`${inputClass} flex-1`}
          value={category}
          onChange={(e) => setCategory(e.target.value)}
          aria-label={t("staff.documentCategory")}
        >
          {categories.map(([id, , label]) => (
            <option key={id} value={id}>
              {t(label)}
            </option>
          ))}
        </select>
        <button
          type="button"
          className={buttonSecondary}
          disabled={upload.isPending}
          onClick={() => picker.current?.click()}
        >
          {upload.isPending ? t("mitarbeiter.uploading") : t("mitarbeiter.upload")}
        </button>
        <input
          ref={picker}
          type="file"
          hidden
          accept=".pdf,.doc,.docx,.jpg,.png"
          onChange={(e) => onFile(e.target.files?.[0])}
        />
      </div>
      {categories.map(([id, icon, label]) => {
        const docs = documents.filter((d) => d.category === id);
        return (
          <section key={id} className="rounded-[var(--radius-md)] border border-[var(--border)]">
            <button
              type="button"
              className="flex w-full items-center justify-between px-4 py-2 text-sm font-medium"
              aria-expanded={open.has(id)}
              onClick={() => toggle(id)}
            >
              <span>
                {icon} {t(label)}
              </span>
              <span className="text-[var(--text-muted)]">{docs.length}</span>
            </button>
            {open.has(id) && (
              <ul className="border-t border-[var(--border)] px-4 py-2 text-sm">
                {docs.length === 0 ? (
                  <li className="text-[var(--text-muted)]">{t("mitarbeiter.noDocuments")}</li>
                ) : (
                  docs.map((doc) => (
                    <li key={doc.id} className="group flex items-center justify-between gap-2 py-1">
                      <button
                        type="button"
                        className="truncate text-left text-[var(--coral)] hover:underline"
                        onClick={() => void onOpen(doc)}
                        data-testid="staff-document"
                      >
                        {doc.name}
                      </button>
                      <span className="flex items-center gap-2 text-xs text-[var(--text-muted)]">
                        {doc.size}
                        <button
                          type="button"
                          className="opacity-0 group-hover:opacity-100 focus:opacity-100"
                          aria-label={t("common.delete")}
                          onClick={() => onDelete(doc)}
                        >
                          <X size={14} />
                        </button>
                      </span>
                    </li>
                  ))
                )}
              </ul>
            )}
          </section>
        );
      })}
    </div>
  );
}
