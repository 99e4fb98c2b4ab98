import { describe, expect, it } from "vitest";
import type { StaffProfile } from "../staffApi";
import {
  changedFields,
  createRequest,
  creatableRoles,
  emptyCreateForm,
  invitableRoles,
  masterDataOf,
  validateCreate,
} from "./staffForm";

describe("creation form", () => {
  const form = { ...emptyCreateForm, firstName: " Max ", lastName: "Mustermann", pin: "012345" };

  it.each([
    ["012345", undefined],
    ["000000", undefined],
    ["1234", "pattern"],
    ["12345678", "pattern"],
    ["12345a", "pattern"],
    ["", "required"],
  ])("PIN %j → %s", (pin, error) => {
    expect(validateCreate({ ...form, pin }).pin).toBe(error);
  });

  it("requires both names", () => {
    expect(validateCreate({ ...form, firstName: " ", lastName: "" })).toMatchObject({
      firstName: "required",
      lastName: "required",
    });
  });

  it("sends employment type, start date, activity and area as chosen, and leaves empty ones out", () => {
    const request = createRequest({
      ...form,
      employmentType: "vollzeit",
      startDate: "2026-01-15",
      activity: "Thekenkraft",
      area: "Theke",
      role: "bartender",
    });
    expect(request).toEqual({
      display_name: "Max Mustermann",
      first_name: "Max",
      last_name: "Mustermann",
      pin: "012345",
      role: "bartender",
      employment_type: "vollzeit",
      contract_type: "vollzeit",
      start_date: "2026-01-15",
      activity: "Thekenkraft",
      arbeitsbereich: "Theke",
    });
    expect(createRequest(form)).not.toHaveProperty("phone");
  });
});

describe("roles offered", () => {
  it.each([
    ["owner", true],
    ["super_admin", true],
    ["manager", false],
  ])("%s may hand out management roles: %s", (caller, management) => {
    expect(creatableRoles(caller).includes("manager")).toBe(management);
    expect(creatableRoles(caller).includes("owner")).toBe(management);
    expect(invitableRoles(caller)).toEqual(management ? ["staff", "manager", "owner"] : ["staff"]);
  });
});

describe("master data", () => {
  const profile: StaffProfile = { id: "p", display_name: "Lena Hoffmann", address_city: "Köln", hourly_rate: 14.5 };

  it("falls back to the display name for the name fields", () => {
    expect(masterDataOf(profile)).toMatchObject({ first_name: "Lena", last_name: "Hoffmann", hourly_rate: "14.5" });
  });

  it("sends only what changed, numbers as numbers", () => {
    const before = masterDataOf(profile);
    expect(changedFields(before, before).fields).toEqual({});
    expect(changedFields(before, { ...before, address_city: "Bonn" }).fields).toEqual({ address_city: "Bonn" });
    expect(changedFields(before, { ...before, hourly_rate: "12,50" }).fields).toEqual({ hourly_rate: 12.5 });
    expect(changedFields(before, { ...before, weekly_hours: "viel" }).invalid).toBe("weekly_hours");
  });
});
