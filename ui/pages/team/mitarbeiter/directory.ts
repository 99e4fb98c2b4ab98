// The directory's list: names as the list shows them, the filters, the sort and the CSV of a selection.
import type { StaffRecord } from "../staffApi";

const DASH = "—";

/** First and last name as the list shows them; a display name alone splits at its first blank. */
export function listName(member: StaffRecord): { first: string; last: string } {
  if (member.first_name || member.last_name)
    return { first: member.first_name ?? DASH, last: member.last_name ?? DASH };
  const words = (member.display_name ?? "").trim().split(/\s+/).filter(Boolean);
  if (words.length >= 2) return { first: words[0]!, last: words.slice(1).join(" ") };
  if (words.length === 1) return { first: words[0]!, last: DASH };
  return { first: DASH, last: DASH };
}

/** The name beside the avatar and in the profile; `unknown` when there is none. */
export function fullName(member: StaffRecord, unknown: string): string {
  const { first, last } = listName(member);
  const joined = [first, last]
    .filter((part) => part !== DASH)
    .join(" ")
    .trim();
  return joined || member.display_name || unknown;
}

export const isInactive = (member: StaffRecord) => member.is_active === false;

export interface DirectoryFilter {
  search: string;
  status: "" | "active" | "inactive";
  contract: string;
  area: string;
  /** Members who completed this course; "" for any. */
  course: string;
}

export const noFilter: DirectoryFilter = { search: "", status: "", contract: "", area: "", course: "" };

export function filterMembers(
  members: readonly StaffRecord[],
  filter: DirectoryFilter,
  completedCourses: (id: string) => readonly string[],
): StaffRecord[] {
  const needle = filter.search.trim().toLowerCase();
  return members.filter((m) => {
    if (needle) {
      const haystack = [m.first_name, m.last_name, m.email, m.display_name].map((v) => (v ?? "").toLowerCase());
      if (!haystack.some((v) => v.includes(needle))) return false;
    }
    if (filter.status === "inactive" && !isInactive(m)) return false;
    if (filter.status === "active" && isInactive(m)) return false;
    if (filter.contract && contractOf(m) !== filter.contract) return false;
    if (filter.area && m.arbeitsbereich !== filter.area) return false;
    if (filter.course && !completedCourses(m.id).includes(filter.course)) return false;
    return true;
  });
}

/** The contract: `contract_type`, else the employment type it was created with. */
export const contractOf = (m: StaffRecord) => m.contract_type ?? m.employment_type ?? "";

export type SortColumn = "first" | "last" | "contract" | "status";
export interface DirectorySort {
  column: SortColumn;
  ascending: boolean;
}

const sortText: Record<SortColumn, (m: StaffRecord) => string> = {
  first: (m) => listName(m).first,
  last: (m) => listName(m).last,
  contract: contractOf,
  status: (m) => (isInactive(m) ? "inactive" : "active"),
};

export function sortMembers(members: readonly StaffRecord[], sort: DirectorySort): StaffRecord[] {
  const collator = new Intl.Collator("de");
  const key = sortText[sort.column];
  const sign = sort.ascending ? 1 : -1;
  return [...members].sort((a, b) => sign * collator.compare(key(a), key(b)));
}

/** A click on the active column flips it; another column sorts ascending. */
export const nextSort = (sort: DirectorySort, column: SortColumn): DirectorySort =>
  sort.column === column ? { column, ascending: !sort.ascending } : { column, ascending: true };

/** The rows of the selection's CSV, in list order, after the header. */
export function csvRows(members: readonly StaffRecord[]): string[][] {
  return members.map((m) => [
    m.first_name ?? "",
    m.last_name ?? "",
    m.email ?? "",
    m.arbeitsbereich ?? "",
    contractOf(m),
    isInactive(m) ? "inactive" : "active",
  ]);
}

/** Courses completed by at least one member, sorted. */
export function completedCourseNames(
  training: readonly { assignments: readonly { course_name: string; status?: string }[] }[],
) {
  const names = new Set<string>();
  for (const member of training)
    for (const a of member.assignments) if (a.status === "completed" && a.course_name) names.add(a.course_name);
  return [...names].sort(new Intl.Collator("de").compare);
}
