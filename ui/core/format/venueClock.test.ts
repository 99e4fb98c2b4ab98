// @vitest-environment node
import { describe, expect, it } from "vitest";
import { dayText, instantText } from "./venueClock";

const berlin = { zone: "Europe/Berlin", locale: "de" };

describe("moments on the venue's clock", () => {
  it.each([
    ["time", "17:05"],
    ["weekdayDay", "Mo., 16.03."],
    ["weekdayDayTime", "Mo., 16.03., 17:05"],
  ] as const)("German %s", (style, text) => {
    expect(instantText("2026-03-16T16:05:00Z", berlin, style)).toBe(text);
  });

  it("follows the venue's zone, not the computer's, across midnight and summer time", () => {
    expect(instantText("2026-07-15T22:30:00Z", berlin, "weekdayDayTime")).toBe("Do., 16.07., 00:30");
    expect(instantText("2026-07-15T22:30:00Z", { zone: "America/New_York", locale: "de" }, "time")).toBe("18:30");
  });

  it("speaks the interface's language", () => {
    expect(instantText("2026-03-16T16:05:00Z", { zone: "Europe/Berlin", locale: "en" }, "time")).toBe("5:05 PM");
    expect(instantText("2026-03-16T16:05:00Z", { zone: "Europe/Berlin", locale: "fr" }, "time")).toBe("17:05");
  });

  it.each([null, undefined, "", "gestern"])("shows a dash for %j", (iso) => {
    expect(instantText(iso, berlin, "time")).toBe("—");
  });

  it("a calendar day keeps its date in every zone", () => {
    expect(dayText("2026-03-16", "de")).toBe("Mo., 16.03.2026");
    expect(dayText(undefined, "de")).toBe("—");
    expect(dayText("16.03.2026", "de")).toBe("—");
  });
});
