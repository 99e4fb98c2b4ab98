import type { Invite } from "../invitesApi";

export type InviteState = "pending" | "used" | "expired";

/** An invitation whose expiry has passed counts as expired, whatever its stored status says. */
export function isExpired(invite: Pick<Invite, "expires_at">, now: Date): boolean {
  if (!invite.expires_at) return false;
  const expiry = new Date(invite.expires_at).getTime();
  return !Number.isNaN(expiry) && expiry < now.getTime();
}

export function inviteState(invite: Pick<Invite, "status" | "expires_at">, now: Date): InviteState {
  if (invite.status === "pending" && !isExpired(invite, now)) return "pending";
  return invite.status === "used" ? "used" : "expired";
}
