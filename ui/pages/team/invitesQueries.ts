// The invitation list and its one write. The list reads itself again while open, so a code that
// a new member has just used shows as used without a reload.
import { useQuery } from "@tanstack/react-query";
import { useApiMutation } from "../../core/data/useApiMutation";
import { createInvite, fetchInvites } from "./invitesApi";

export const inviteKeys = { all: ["invites"] as const };

export const useInvites = () =>
  useQuery({ queryKey: inviteKeys.all, queryFn: fetchInvites, retry: false, refetchInterval: 30_000 });

/** Reloads the list after every attempt: a failed one may still have made a code. */
export const useCreateInvite = () =>
  useApiMutation({ mutationFn: createInvite, invalidates: [inviteKeys.all], invalidatesAfterFailure: true });
