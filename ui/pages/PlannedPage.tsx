import { Construction } from "lucide-react";
import { useI18n } from "../core/i18n/I18nProvider";
import type { MessageKey } from "../core/i18n/keys";

/** The place of a page that is not built yet: its title and an honest notice, no invented data. */
export function PlannedPage({ title }: { title: MessageKey }) {
  const { t } = useI18n();
  return (
    <section className="mx-auto max-w-3xl">
      <h1 className="mb-4 text-2xl font-bold">{t(title)}</h1>
      <div className="flex items-center gap-3 rounded-[var(--radius-lg)] border border-[var(--border)] bg-[var(--bg-card)] p-6 text-[var(--text-secondary)] shadow-[var(--shadow-sm)]">
        <Construction size={24} className="shrink-0 text-[var(--text-muted)]" />
        <p>{t("api.notImplemented")}</p>
      </div>
    </section>
  );
}
