import { apiBase } from "../api/base";
import { apiFetch } from "../api/transport";

export interface DirectoryEntry {
  staff_id: string;
  display_name: string;
  role_label?: string;
  avatar_url?: string;
  initials?: string;
  sort_order?: number;
}

// Made on first use: building a collator loads the engine's collation tables, tens of
// milliseconds that the sign-in page's first paint should not wait for.
let germanCollator: Intl.Collator | undefined;

/** The person picker's list; any failure gives an empty list, so sign-in goes on with the PIN alone. */
export async function fetchStaffDirectory(venueCode: string): Promise<DirectoryEntry[]> {
  try {
    const response = await apiFetch(
      `${apiBase()}/auth/venues/${encodeURIComponent(venueCode.toUpperCase())}/staff-directory`,
      { headers: { Accept: "application/json" } },
    );
    if (!response.ok) return [];
    const body: unknown = await response.json();
    return Array.isArray(body) ? (body as DirectoryEntry[]) : [];
  } catch {
    return [];
  }
}

/** By `sort_order` (missing counts as 999), then by name in German collation. */
export function sortDirectory(entries: readonly DirectoryEntry[]): DirectoryEntry[] {
  return [...entries].sort(
    (a, b) =>
      (a.sort_order ?? 999) - (b.sort_order ?? 999) ||
      (germanCollator ??= new Intl.Collator("de")).compare(a.display_name ?? "", b.display_name ?? ""),
  );
}

export const SEARCH_THRESHOLD = 12;

export function filterDirectory(entries: readonly DirectoryEntry[], search: string): DirectoryEntry[] {
  const needle = search.trim().toLowerCase();
  if (!needle) return [...entries];
  return entries.filter(
    (e) => (e.display_name ?? "").toLowerCase().includes(needle) || (e.role_label ?? "").toLowerCase().includes(needle),
  );
}

/** First letter of the first word and, with more than one word, of the last; "?" for no name. */
export function directoryInitials(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  const first = words[0];
  if (!first) return "?";
  const last = words.length > 1 ? words[words.length - 1] : undefined;
  return (first.charAt(0) + (last?.charAt(0) ?? "")).toUpperCase();
}
