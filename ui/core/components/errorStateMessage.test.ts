// @vitest-environment node
import { describe, expect, it } from "vitest";
import { ApiError } from "../api/ApiError";
import { errorStateMessage } from "./errorStateMessage";

describe("ErrorState message rule", () => {
  it.each([
    ["401", new ApiError(401, ""), true, "state.errorAccess", "401"],
    ["403", new ApiError(403, ""), true, "state.errorAccess", "403"],
    ["404", new ApiError(404, ""), true, "state.errorNotFound", "404"],
    ["500", new ApiError(500, ""), true, "state.errorServer", "500"],
    ["503", new ApiError(503, ""), false, "state.errorServer", "503"],
    ["400", new ApiError(400, ""), true, "state.errorGeneric", "400"],
    ["network failure", new TypeError("Failed to fetch"), true, "state.errorOffline", ""],
    ["browser offline", new Error("x"), false, "state.errorOffline", ""],
    ["host failure", new Error("refused"), true, "state.errorGeneric", ""],
    ["not an error", "weird", true, "state.errorGeneric", ""],
  ])("%s", (_case, error, online, key, status) => {
    expect(errorStateMessage(error, online)).toMatchObject({ key, status });
  });
});
