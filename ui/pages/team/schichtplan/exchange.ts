// Who ends up with the shift when a coverage request is approved.
import type { CoverageRequest } from "../api";

/**
 * A claim gives the shift to whoever asked; a release to the colleague who offered to take it,
 * or to nobody: the shift is then open.
 */
export function takerOf(request: CoverageRequest): string | undefined {
  if (request.request_type === "claim") return request.requester_name || undefined;
  return request.claimant_name || undefined;
}
