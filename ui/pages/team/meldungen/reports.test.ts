import { describe, expect, it } from "vitest";
import { normaliseComment, normaliseReport, reportsPath, serviceMediaPath } from "../reportsApi";
import { answerShown } from "./looks";

describe("notice record", () => {
  it("falls back to the submitter's name and the creation time", () => {
    const report = normaliseReport({ id: 4, submitter_name: "Ole Brandt", created_at: "2026-12-16T09:00:00Z" });
    expect(report).toMatchObject({
      id: "4",
      submitted_by_name: "Ole Brandt",
      submitted_at: "2026-12-16T09:00:00Z",
      template_icon: "📋",
      assigned_to_id: null,
      assigned_to_name: null,
      responses: [],
    });
  });

  it("reads the assignee from the nested record and the answers from either list", () => {
    const report = normaliseReport({
      id: "r",
      assigned_to: { id: "s1", name: "Jana Kraus" },
      field_responses: [{ field_id: "f", label: "Gerät", field_type: "text", value_text: "Kühlschrank" }, "junk"],
    });
    expect(report.assigned_to_id).toBe("s1");
    expect(report.assigned_to_name).toBe("Jana Kraus");
    expect(report.responses.map((a) => a.label)).toEqual(["Gerät"]);
  });

  it("keeps answers only when they come as a list", () => {
    expect(normaliseReport({ id: "r", responses: { label: "x" } }).responses).toEqual([]);
  });

  it("reads a comment as internal only when the service says exactly so", () => {
    expect(normaliseComment({ id: 1, is_internal: "true", content: "x" }).is_internal).toBe(false);
    expect(normaliseComment({ id: 1, is_internal: true, content: "x" }).is_internal).toBe(true);
  });
});

describe("list address", () => {
  it.each([
    [{ status: "all", priority: "all" }, "/reports"],
    [{ status: "resolved", priority: "all" }, "/reports?status=resolved"],
    [{ status: "all", priority: "critical" }, "/reports?priority=critical"],
    [{ status: "in_progress", priority: "low" }, "/reports?status=in_progress&priority=low"],
  ] as const)("%o reads %s", (filter, path) => expect(reportsPath(filter)).toBe(path));
});

describe("answers", () => {
  const answer = { field_id: "f", label: "L", field_type: "text" };
  it.each([
    [
      { ...answer, field_type: "yes_no", value_bool: true },
      { kind: "yesNo", yes: true },
    ],
    [
      { ...answer, field_type: "boolean", value_bool: false },
      { kind: "yesNo", yes: false },
    ],
    [
      { ...answer, field_type: "photo", media_url: "/reports/r/media/1" },
      { kind: "picture", url: "/reports/r/media/1" },
    ],
    [
      { ...answer, field_type: "file", value_text: "siehe Aushang" },
      { kind: "text", text: "siehe Aushang" },
    ],
    [
      { ...answer, field_type: "number", value_number: 0 },
      { kind: "text", text: "0" },
    ],
    [{ ...answer }, { kind: "none" }],
  ])("%o shows as %o", (raw, shown) => expect(answerShown(raw)).toEqual(shown));
});

describe("media addresses", () => {
  it.each([
    ["/api/v1/sv/reports/r1/media/m1", "/reports/r1/media/m1"],
    ["/reports/r1/media/m1", "/reports/r1/media/m1"],
    ["https://example.org/tracker.png", undefined],
    ["//example.org/x.png", undefined],
    ["/api/v1/res/areas", undefined],
    ["/api/v1/sv/reports/../../auth/x", undefined],
    ["data:image/png;base64,AAAA", undefined],
  ])("%s is fetched as %s", (url, path) => expect(serviceMediaPath(url)).toBe(path));
});
