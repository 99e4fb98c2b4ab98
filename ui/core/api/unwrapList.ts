const defaultMembers = ["shifts", "staff", "absences", "inventory", "items", "data", "results"];

/** A list answer comes bare or wrapped in an object member; anything else is an empty list. */
export function unwrapList<T = unknown>(value: unknown, members: readonly string[] = defaultMembers): T[] {
  if (Array.isArray(value)) return value as T[];
  if (!value || typeof value !== "object") return [];
  const record = value as Record<string, unknown>;
  for (const member of members) {
    const candidate = record[member];
    if (Array.isArray(candidate)) return candidate as T[];
  }
  return [];
}
