// The rules of the creation form and the master data: what may be sent, and which roles the
// signed-in person may hand out (the service refuses the rest; the form does not offer it).
import type { NewStaff, StaffProfile } from "../staffApi";

export const staffRoles = ["staff", "server", "bartender", "cook", "security", "barback"] as const;
const grantorsOfManagement = ["owner", "super_admin"];

/** Roles a new member may be given: management roles only by an owner. */
export function creatableRoles(callerRole: string | undefined): string[] {
  return grantorsOfManagement.includes(callerRole ?? "")
    ? [...staffRoles, "buchhaltung", "finance", "manager", "owner"]
    : [...staffRoles];
}

/** Roles an invitation may carry. */
export function invitableRoles(callerRole: string | undefined): ("staff" | "manager" | "owner")[] {
  return grantorsOfManagement.includes(callerRole ?? "") ? ["staff", "manager", "owner"] : ["staff"];
}

/** Finance and manager are granted only by an owner, and never to someone who already owns the venue. */
export const canGrantRoles = (callerRole: string | undefined) => grantorsOfManagement.includes(callerRole ?? "");
export const roleIsLocked = (memberRole: string | undefined) => grantorsOfManagement.includes(memberRole ?? "");

export const contractTypes = ["minijob", "teilzeit", "vollzeit"] as const;
export const workAreas = ["Theke", "Service", "Kasse", "Garderobe", "Backoffice"] as const;

export interface CreateForm {
  firstName: string;
  lastName: string;
  pin: string;
  phone: string;
  startDate: string;
  activity: string;
  area: string;
  role: string;
  employmentType: string;
}

export const emptyCreateForm: CreateForm = {
  firstName: "",
  lastName: "",
  pin: "",
  phone: "",
  startDate: "",
  activity: "",
  area: "",
  role: "staff",
  employmentType: "minijob",
};

/** Sign-in takes six digits, so a member is created with exactly six. */
export const pinPattern = /^\d{6}$/;

export type CreateErrors = Partial<Record<"firstName" | "lastName" | "pin", "required" | "pattern">>;

export function validateCreate(form: CreateForm): CreateErrors {
  const errors: CreateErrors = {};
  if (!form.firstName.trim()) errors.firstName = "required";
  if (!form.lastName.trim()) errors.lastName = "required";
  if (!form.pin) errors.pin = "required";
  else if (!pinPattern.test(form.pin)) errors.pin = "pattern";
  return errors;
}

/** The request: every field the form collected, empty optional ones left out. */
export function createRequest(form: CreateForm): NewStaff {
  const optional = (name: keyof NewStaff, value: string) => (value.trim() ? { [name]: value.trim() } : {});
  return {
    display_name: `${form.firstName.trim()} ${form.lastName.trim()}`.trim(),
    first_name: form.firstName.trim(),
    last_name: form.lastName.trim(),
    pin: form.pin,
    role: form.role || "staff",
    employment_type: form.employmentType,
    contract_type: form.employmentType,
    ...optional("phone", form.phone),
    ...optional("start_date", form.startDate),
    ...optional("activity", form.activity),
    ...optional("arbeitsbereich", form.area),
  };
}

export const masterDataFields = [
  "first_name",
  "last_name",
  "email",
  "phone",
  "date_of_birth",
  "gender",
  "nationality",
  "address_street",
  "address_number",
  "address_zip",
  "address_city",
  "address_country",
  "start_date",
  "contract_type",
  "arbeitsbereich",
  "hourly_rate",
  "weekly_hours",
  "tax_id",
  "social_security_nr",
  "health_insurance",
  "health_insurance_name",
] as const;
export type MasterDataField = (typeof masterDataFields)[number];
export type MasterData = Record<MasterDataField, string>;

/** The form's starting values; the name fields fall back to the display name split at its first blank. */
export function masterDataOf(profile: StaffProfile): MasterData {
  const words = (profile.display_name ?? "").trim().split(/\s+/).filter(Boolean);
  const values = {} as MasterData;
  for (const field of masterDataFields) {
    const value = profile[field];
    values[field] = value === undefined ? "" : String(value);
  }
  if (!profile.first_name && !profile.last_name && words.length > 0) {
    values.first_name = words[0]!;
    values.last_name = words.slice(1).join(" ");
  }
  return values;
}

const numericFields: readonly MasterDataField[] = ["hourly_rate", "weekly_hours"];

/** Exactly the changed fields; numbers as numbers ("12,50" → 12.5), or the field's name when one cannot be read. */
export function changedFields(
  before: MasterData,
  after: MasterData,
): { fields: Record<string, string | number>; invalid?: MasterDataField } {
  const fields: Record<string, string | number> = {};
  for (const field of masterDataFields) {
    if (before[field] === after[field]) continue;
    const value = after[field].trim();
    if (numericFields.includes(field) && value !== "") {
      const parsed = Number(value.replace(",", "."));
      if (!Number.isFinite(parsed) || parsed < 0) return { fields, invalid: field };
      fields[field] = parsed;
    } else fields[field] = value;
  }
  return { fields };
}
