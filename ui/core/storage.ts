// The interface's persistent key-value storage. Storage can throw (quota, privacy modes);
// every caller here treats a failure as "nothing stored".

export function readStored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeStored(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // A preference that cannot be stored still applies for this document.
  }
}

export function removeStored(key: string): void {
  try {
    localStorage.removeItem(key);
  } catch {
    // Nothing to remove when storage is unavailable.
  }
}

export const StorageKeys = {
  token: "qlt_token",
  staff: "qlt_staff",
  venueCode: "qlt_venue_code",
  locale: "qlt_locale",
  theme: "qlt-theme",
  navSections: "qlt-nav-sections",
} as const;
