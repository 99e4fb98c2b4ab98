import { useEffect, useState } from "react";
import { inputClass } from "../../../core/components/controlStyles";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useContactSearch } from "../queries";
import type { ContactHit } from "../records";
import { isRegular, StammkundeBadge } from "../StammkundeBadge";
import { initialsOf } from "./dayList";

/** Step one: find the caller among the guests, or start a new contact. */
export function ContactLookup({ onChoose, onNew }: { onChoose: (hit: ContactHit) => void; onNew: () => void }) {
  const { t } = useI18n();
  const [text, setText] = useState("");
  const [search, setSearch] = useState("");
  useEffect(() => {
    const timer = setTimeout(() => setSearch(text), 300);
    return () => clearTimeout(timer);
  }, [text]);
  const hits = useContactSearch(search);
  return (
    <div className="flex flex-col gap-3">
      <input
        className={inputClass}
        autoFocus
        value={text}
        placeholder={t("newReservationModal.searchPlaceholder")}
        onChange={(e) => setText(e.target.value)}
        data-testid="contact-search"
      />
      {search.length >= 2 && hits.error ? (
        <p role="alert" className="text-sm text-[var(--status-danger)]">
          {t("guests.searchFailed")}
        </p>
      ) : null}
      <ul className="flex flex-col gap-1">
        {search.length >= 2 &&
          (hits.data ?? []).slice(0, 6).map((hit) => {
            const name = `${hit.first_name} ${hit.last_name}`.trim();
            return (
              <li key={hit.id}>
                <button
                  type="button"
                  onClick={() => onChoose(hit)}
                  className="flex w-full items-center gap-3 rounded-[var(--radius-sm)] px-2 py-1.5 text-left hover:bg-[var(--bg-card-hover)]"
                  data-testid="contact-hit"
                >
                  <span
                    className={`flex h-8 w-8 shrink-0 items-center justify-center rounded-full text-xs font-semibold text-white ${
                      isRegular(hit.visit_count) ? "bg-violet-600" : "bg-[var(--coral)]"
                    }`}
                  >
                    {initialsOf(name)}
                  </span>
                  <span className="min-w-0 flex-1">
                    <span className="flex items-center gap-2 font-medium">
                      <span className="truncate">{name}</span>
                      <StammkundeBadge visitCount={hit.visit_count} />
                    </span>
                    <span className="block text-xs text-[var(--text-secondary)]">{hit.phone}</span>
                  </span>
                </button>
              </li>
            );
          })}
      </ul>
      <button
        type="button"
        onClick={onNew}
        className="self-start text-sm font-semibold text-[var(--coral)] hover:underline"
        data-testid="new-contact"
      >
        {t("newReservationModal.addNewContact")}
      </button>
    </div>
  );
}
