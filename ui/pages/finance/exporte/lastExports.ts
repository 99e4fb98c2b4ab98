// When each export was last made for the venue, and by whom, as the service records it.
import { recordsOf } from "../../../core/data/records";

export interface LastExport {
  at: string;
  by: string;
}

/** Export type → its last export; a type never exported is missing. */
export function lastExportsOf(answer: unknown): Map<string, LastExport> {
  const found = new Map<string, LastExport>();
  for (const row of recordsOf(answer, ["exports"])) {
    if (typeof row.export_type === "string" && typeof row.last_exported_at === "string") {
      found.set(row.export_type, {
        at: row.last_exported_at,
        by: typeof row.exported_by === "string" ? row.exported_by : "",
      });
    }
  }
  return found;
}
