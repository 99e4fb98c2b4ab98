import QRCode from "qrcode";
import { describe, expect, it } from "vitest";
import { invitePayload, normaliseInvite } from "../invitesApi";
import { inviteState } from "./inviteStatus";
import { qrMatrix, qrPath, quietZoneModules } from "./qrMatrix";

describe("invitation payload", () => {
  it("joins code and venue code the way the companion app's scanner reads them", () => {
    expect(invitePayload("K7Q2MX", "DEMO01")).toBe("INVITE:K7Q2MX|VENUE:DEMO01");
  });

  it("encodes exactly the payload, at the smallest version, with the strongest level that still fits it", () => {
    const payload = invitePayload("K7Q2MX", "DEMO01");
    const matrix = qrMatrix(payload);
    const smallest = QRCode.create(payload, { errorCorrectionLevel: "L" });
    expect(matrix.size).toBe(smallest.modules.size);
    const same = QRCode.create(payload, { errorCorrectionLevel: matrix.errorCorrection });
    expect(same.modules.size).toBe(matrix.size);
    for (let r = 0; r < matrix.size; r++)
      for (let c = 0; c < matrix.size; c++) expect(matrix.dark(r, c)).toBe(Boolean(same.modules.get(r, c)));
    // 32 characters fit version 2 at level M as well, not at Q.
    expect(matrix.errorCorrection).toBe("M");
  });

  it("leaves the quiet zone white on every side", () => {
    const matrix = qrMatrix(invitePayload("K7Q2MX", "DEMO01"));
    const cells = [...qrPath(matrix).matchAll(/M(\d+) (\d+)/g)].map(([, x, y]) => [Number(x), Number(y)] as const);
    const lowest = quietZoneModules;
    const highest = quietZoneModules + matrix.size - 1;
    expect(cells.length).toBeGreaterThan(0);
    expect(cells.every(([x, y]) => x >= lowest && y >= lowest && x <= highest && y <= highest)).toBe(true);
    // The finder pattern's corner sits right at the quiet zone's inner edge.
    expect(cells[0]).toEqual([lowest, lowest]);
  });
});

describe("invitation state", () => {
  const now = new Date("2026-12-16T12:00:00Z");
  it.each([
    ["pending, not yet expired", "pending", "2026-12-17T12:00:00Z", "pending"],
    ["pending, expiry passed", "pending", "2026-12-16T11:59:00Z", "expired"],
    ["used, expiry passed", "used", "2026-12-01T00:00:00Z", "used"],
    ["used, still valid", "used", "2026-12-20T00:00:00Z", "used"],
    ["revoked", "revoked", "2026-12-20T00:00:00Z", "expired"],
    ["pending without expiry", "pending", undefined, "pending"],
  ])("%s", (_, status, expires_at, state) => {
    expect(inviteState({ status, expires_at }, now)).toBe(state);
  });

  it("reads a record with missing fields without inventing values", () => {
    expect(normaliseInvite({ id: 7, code: "AB12" })).toEqual({
      id: "7",
      code: "AB12",
      venue_code: "",
      role: "",
      status: "",
      created_by: undefined,
      expires_at: undefined,
    });
  });
});
