import { NavLink } from "react-router";
import type { MessageKey } from "../../core/i18n/keys";
import { useI18n } from "../../core/i18n/I18nProvider";

const links: { label: MessageKey; to: string; end?: boolean }[] = [
  { label: "reservations.tabOverview", to: "/dashboard/reservierungen", end: true },
  { label: "nav.kontakteShort", to: "/dashboard/reservierungen/kontakte" },
  { label: "reservations.tabTablePlan", to: "/dashboard/tischplan" },
  { label: "nav.tische", to: "/dashboard/reservierungen/tische" },
  { label: "nav.formulare", to: "/dashboard/reservierungen/formulare" },
];

/** The guest pages' tabs; the overview is active only on its own address, the others below theirs too. */
export function ResSubNav() {
  const { t } = useI18n();
  return (
    <nav className="flex flex-wrap gap-1.5" aria-label={t("nav.reservierungen")}>
      {links.map(({ label, to, end }) => (
        <NavLink
          key={to}
          to={to}
          end={end}
          className={({ isActive }) =>
            `rounded-full px-3 py-1.5 text-sm font-medium ${
              isActive ? "bg-[var(--coral)] text-white" : "text-[var(--text-secondary)] hover:bg-[var(--bg-card-hover)]"
            }`
          }
        >
          {t(label)}
        </NavLink>
      ))}
    </nav>
  );
}
