import { BackendUnavailable } from "../../../core/components/BackendUnavailable";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useAreaTables, useUpdateArea } from "../areaQueries";
import type { Area } from "../areasApi";
import { AddTableTile } from "./AddTableTile";
import { OnlineSwitch } from "./OnlineSwitch";
import { TableCard } from "./TableCard";

export const tableGrid = "grid grid-cols-2 gap-3 sm:grid-cols-3 lg:grid-cols-4 xl:grid-cols-5";

export function PlaceholderTiles({ count }: { count: number }) {
  return (
    <div className={tableGrid} aria-busy="true">
      {Array.from({ length: count }, (_, index) => (
        <div key={index} className="h-[104px] animate-pulse rounded-[var(--radius-md)] bg-[var(--border)]" />
      ))}
    </div>
  );
}

/** One area: its name, table count and online switch, then its tables and the tile to add one. */
export function AreaSection({ area }: { area: Area }) {
  const { t } = useI18n();
  const tables = useAreaTables(area.id);
  const toggle = useUpdateArea(t("tische.areaSaveFailed"));
  return (
    <section className="flex flex-col gap-3" data-testid={`area-${area.id}`}>
      <header className="flex flex-wrap items-start justify-between gap-3 border-b border-[var(--border)] pb-2">
        <div>
          <h2 className="text-lg font-semibold">{area.name}</h2>
          {tables.data && (
            <p className="text-sm text-[var(--text-secondary)]">
              {t("tische.areaTableCount", { count: tables.data.length })}
            </p>
          )}
        </div>
        <OnlineSwitch
          checked={area.online_bookable}
          pending={toggle.isPending}
          failure={toggle.errorText}
          onChange={(online) => toggle.mutate({ areaId: area.id, change: { online_bookable: online } })}
          testId={`area-online-${area.id}`}
        />
      </header>
      {tables.isPending ? (
        <PlaceholderTiles count={4} />
      ) : tables.isError ? (
        <BackendUnavailable what={t("tische.title")} />
      ) : (
        <div className={tableGrid}>
          {tables.data.map((table) => (
            <TableCard key={table.id} table={table} areaId={area.id} />
          ))}
          <AddTableTile areaId={area.id} />
        </div>
      )}
    </section>
  );
}
