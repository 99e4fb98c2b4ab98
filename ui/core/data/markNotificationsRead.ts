import { apiJson } from "../api/client";

/** Marks the signed-in person's notifications read; the badge is already cleared locally, so a failure changes nothing. */
export async function markNotificationsRead(): Promise<void> {
  try {
    await apiJson("/notifications/mark-read", { method: "POST" });
  } catch {
    // Local marking stands; the next load shows the service's view.
  }
}
