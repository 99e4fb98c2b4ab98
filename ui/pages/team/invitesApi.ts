// Invitation codes: a new member registers with the code and the venue code; the code fixes the
// role they receive. The service decides who may invite which role.
import { apiJson } from "../../core/api/client";
import { asRecord, recordsOf } from "../../core/data/records";

export type InviteRole = "staff" | "manager" | "owner";
export const inviteRoles: readonly InviteRole[] = ["staff", "manager", "owner"];

export interface Invite {
  id: string;
  code: string;
  venue_code: string;
  role: string;
  status: string;
  created_by?: string;
  expires_at?: string;
}

export interface CreatedInvite {
  code: string;
  venue_code: string;
  expires_at?: string;
}

type Raw = Record<string, unknown>;
const text = (value: unknown): string | undefined => (typeof value === "string" ? value : undefined);

export function normaliseInvite(raw: Raw): Invite {
  return {
    id: typeof raw.id === "string" || typeof raw.id === "number" ? String(raw.id) : "",
    code: text(raw.code) ?? "",
    venue_code: text(raw.venue_code) ?? "",
    role: text(raw.role) ?? "",
    status: text(raw.status) ?? "",
    created_by: text(raw.created_by),
    expires_at: text(raw.expires_at),
  };
}

export const fetchInvites = async (): Promise<Invite[]> =>
  recordsOf(await apiJson<unknown>("/invites"), ["data", "invites", "items"]).map(normaliseInvite);

export async function createInvite(role: InviteRole): Promise<CreatedInvite> {
  const answer = asRecord(await apiJson<unknown>("/invites", { method: "POST", body: JSON.stringify({ role }) }));
  return {
    code: text(answer.code) ?? "",
    venue_code: text(answer.venue_code) ?? "",
    expires_at: text(answer.expires_at),
  };
}

/** What the companion app's scanner reads: the code and the venue it belongs to. */
export const invitePayload = (code: string, venueCode: string): string => `INVITE:${code}|VENUE:${venueCode}`;
