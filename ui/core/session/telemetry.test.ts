// @vitest-environment node
import { afterEach, describe, expect, it, vi } from "vitest";
import { telemetry } from "./telemetry";

const staff = { id: "s1", display_name: "Lena Hoffmann", role: "staff", venue_id: "v1" };

afterEach(() => {
  telemetry.configure(null);
  telemetry.reset();
});

describe("telemetry", () => {
  it("knows the signed-in user until sign-out", () => {
    telemetry.identify(staff, "DEMO");
    expect(telemetry.current()).toEqual({
      user: { id: "s1", username: "Lena Hoffmann", data: { role: "staff", venue_id: "v1" } },
      analytics: { id: "s1", name: "Lena Hoffmann", role: "staff", venue_id: "v1", venue_code: "DEMO" },
    });
    telemetry.reset();
    expect(telemetry.current()).toEqual({ user: null, analytics: null });
  });

  it("reports only to a configured destination, naming the user", () => {
    const reportError = vi.fn();
    telemetry.identify(staff, "DEMO");
    telemetry.captureError(new Error("before"), { boundary: "root" });
    telemetry.configure({ reportError });
    const failure = new Error("render failed");
    telemetry.captureError(failure, { boundary: "root" });
    expect(reportError).toHaveBeenCalledTimes(1);
    expect(reportError).toHaveBeenCalledWith(failure, { boundary: "root" }, expect.objectContaining({ id: "s1" }));
  });
});
