import { useMemo } from "react";
import { invitePayload } from "../invitesApi";
import { qrMatrix, qrPath, quietZoneModules } from "./qrMatrix";

/**
 * The invitation as a QR code: black on white with the standard's white quiet zone, also in the
 * dark theme, so that every phone's scanner finds the symbol's edge.
 */
export function InviteQr({ code, venueCode, size = 180 }: { code: string; venueCode: string; size?: number }) {
  const matrix = useMemo(() => qrMatrix(invitePayload(code, venueCode)), [code, venueCode]);
  const span = matrix.size + 2 * quietZoneModules;
  // The symbol itself keeps its size; the quiet zone is added around it.
  const outer = Math.round((size * span) / matrix.size);
  return (
    <svg
      role="img"
      aria-label={invitePayload(code, venueCode)}
      data-testid="invite-qr"
      width={outer}
      height={outer}
      viewBox={`0 0 ${span} ${span}`}
      shapeRendering="crispEdges"
      className="rounded-[var(--radius-sm)]"
    >
      <rect width={span} height={span} fill="#ffffff" />
      <path d={qrPath(matrix)} fill="#000000" />
    </svg>
  );
}
