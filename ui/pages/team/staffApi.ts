// Staff records, their documents, training and pay: one typed function per endpoint.
import { apiBlob, apiJson, apiUpload } from "../../core/api/client";
import { unwrapList } from "../../core/api/unwrapList";
import { asRecord, normaliseShift, recordsOf, type Shift } from "../../core/data/records";

type Raw = Record<string, unknown>;

const text = (value: unknown): string | undefined => (typeof value === "string" && value !== "" ? value : undefined);
const number = (value: unknown): number | undefined =>
  typeof value === "number" && Number.isFinite(value) ? value : undefined;
const flag = (value: unknown): boolean | undefined => (typeof value === "boolean" ? value : undefined);
const q = encodeURIComponent;
const json = (method: string, body?: unknown): RequestInit => ({
  method,
  ...(body === undefined ? {} : { body: JSON.stringify(body) }),
});

/** A staff member as the directory shows them; sensitive fields come only from the profile read. */
export interface StaffRecord {
  id: string;
  display_name?: string;
  first_name?: string;
  last_name?: string;
  role?: string;
  is_active?: boolean;
  warenwirtschaft_access?: boolean;
  email?: string;
  phone?: string;
  phone_verified?: boolean;
  phone_pending?: string;
  start_date?: string;
  contract_type?: string;
  employment_type?: string;
  arbeitsbereich?: string;
  activity?: string;
  hourly_rate?: number;
  weekly_hours?: number;
  hours_this_week?: number;
  monthly_salary?: number;
  vacation_days?: number;
  rate_confirmed?: boolean;
}

/** The management-only part of a profile: personal, address, tax, social and bank data. */
export interface StaffProfile extends StaffRecord {
  date_of_birth?: string;
  gender?: string;
  nationality?: string;
  address_street?: string;
  address_number?: string;
  address_zip?: string;
  address_city?: string;
  address_country?: string;
  tax_id?: string;
  social_security_nr?: string;
  health_insurance?: string;
  health_insurance_name?: string;
  iban?: string;
  bic?: string;
  bank_name?: string;
}

export function normaliseStaffRecord(raw: Raw): StaffRecord {
  return {
    id: typeof raw.id === "string" || typeof raw.id === "number" ? String(raw.id) : "",
    display_name: text(raw.display_name),
    first_name: text(raw.first_name),
    last_name: text(raw.last_name),
    role: text(raw.role),
    is_active: flag(raw.is_active),
    warenwirtschaft_access: flag(raw.warenwirtschaft_access),
    email: text(raw.email),
    phone: text(raw.phone),
    phone_verified: flag(raw.phone_verified),
    phone_pending: text(raw.phone_pending),
    start_date: text(raw.start_date),
    contract_type: text(raw.contract_type),
    employment_type: text(raw.employment_type),
    arbeitsbereich: text(raw.arbeitsbereich),
    activity: text(raw.activity),
    hourly_rate: number(raw.hourly_rate),
    weekly_hours: number(raw.weekly_hours),
    hours_this_week: number(raw.hours_this_week),
    monthly_salary: number(raw.monthly_salary),
    vacation_days: number(raw.vacation_days),
    rate_confirmed: flag(raw.rate_confirmed),
  };
}

export const profileTextFields = [
  "date_of_birth",
  "gender",
  "nationality",
  "address_street",
  "address_number",
  "address_zip",
  "address_city",
  "address_country",
  "tax_id",
  "social_security_nr",
  "health_insurance",
  "health_insurance_name",
  "iban",
  "bic",
  "bank_name",
] as const;

export function normaliseStaffProfile(raw: Raw): StaffProfile {
  const profile: StaffProfile = normaliseStaffRecord(raw);
  for (const field of profileTextFields) profile[field] = text(raw[field]);
  return profile;
}

export const fetchStaffDirectory = async () => recordsOf(await apiJson("/staff/list")).map(normaliseStaffRecord);
export const fetchStaffProfile = async (id: string) =>
  normaliseStaffProfile(asRecord(await apiJson(`/staff/${q(id)}/profile`)));

export interface NewStaff {
  display_name: string;
  first_name: string;
  last_name: string;
  pin: string;
  role: string;
  employment_type: string;
  contract_type: string;
  phone?: string;
  start_date?: string;
  activity?: string;
  arbeitsbereich?: string;
}

export const createStaff = (staff: NewStaff) => apiJson<unknown>("/owner/staff", json("POST", staff));

export interface StaffUpdateAnswer {
  phone_verified?: boolean;
  phone_pending?: string;
}

export const updateStaff = async (id: string, fields: Record<string, string | number>) => {
  const answer = asRecord(await apiJson(`/owner/staff/${q(id)}`, json("PATCH", fields)));
  return { phone_verified: flag(answer.phone_verified), phone_pending: text(answer.phone_pending) };
};
export const withdrawPhonePending = (id: string) =>
  apiJson<unknown>(`/owner/staff/${q(id)}/phone-pending`, json("DELETE"));

export interface ActivationAnswer {
  is_active?: boolean;
  message?: string;
}
const activation = async (path: string, body?: unknown): Promise<ActivationAnswer> => {
  const answer = asRecord(await apiJson(path, json("POST", body)));
  return { is_active: flag(answer.is_active), message: text(answer.message) };
};
export const deactivateStaff = (id: string) => activation(`/owner/staff/${q(id)}/deactivate`, {});
export const reactivateStaff = (id: string) => activation(`/owner/staff/${q(id)}/reactivate`);

export const grantStaffRole = async (id: string, role: string) =>
  text(asRecord(await apiJson(`/staff/${q(id)}/role`, json("POST", { role }))).profile_role) ?? role;

export const grantWarenAccess = async (id: string, granted: boolean) => {
  const answer = asRecord(await apiJson(`/staff/${q(id)}/warenwirtschaft-access`, json("POST", { granted })));
  return { granted: flag(answer.warenwirtschaft_access) ?? granted, name: text(answer.display_name) ?? "" };
};

export interface StaffDocument {
  id: string;
  name: string;
  url?: string;
  size?: string;
  category: string;
}

const documentCategories = ["vertrag", "persoenlich", "amtlich", "sonstige"];
export function normaliseStaffDocument(raw: Raw): StaffDocument {
  const category = text(raw.category) ?? "";
  return {
    id: typeof raw.id === "string" || typeof raw.id === "number" ? String(raw.id) : "",
    name: text(raw.name) ?? "",
    url: text(raw.url),
    size: text(raw.size),
    category: documentCategories.includes(category) ? category : "sonstige",
  };
}

export const fetchStaffDocuments = async (id: string) =>
  recordsOf(await apiJson(`/staff/${q(id)}/documents`), ["data", "items"]).map(normaliseStaffDocument);
export const uploadStaffDocument = async ({
  staffId,
  category,
  file,
}: {
  staffId: string;
  category: string;
  file: File;
}) => {
  const form = new FormData();
  form.append("file", file);
  form.append("staff_id", staffId);
  form.append("category", category);
  return normaliseStaffDocument(asRecord(await apiUpload(`/cms/upload`, { method: "POST", body: form })));
};
/** The stored file, fetched with the session's token (its address alone opens nothing). */
export async function fetchStaffDocumentFile(doc: StaffDocument): Promise<{ blob: Blob; fileName: string }> {
  const answer = await apiBlob(`/staff/documents/${q(doc.id)}/file`);
  return { blob: answer.blob, fileName: answer.fileName ?? doc.name };
}
export const deleteStaffDocument = (documentId: string) =>
  apiJson<unknown>(`/staff/documents/${q(documentId)}`, json("DELETE"));

/** An absence recorded for one person, in the words the service stores and answers with. */
export interface NewAbsence {
  staff_id: string;
  type: string;
  start_date: string;
  end_date: string;
  notes?: string;
}
export const createAbsence = (absence: NewAbsence) => apiJson<unknown>("/absences", json("POST", absence));

export interface TrainingAssignment {
  id: string;
  course_name: string;
  status?: string;
  completed_at?: string;
  days_remaining?: number;
  due_date?: string;
}
export interface StaffTraining {
  staff_id: string;
  assignments: TrainingAssignment[];
}

const assignmentsOf = (raw: unknown): TrainingAssignment[] =>
  unwrapList<unknown>(raw)
    .filter((a): a is Raw => typeof a === "object" && a !== null)
    .map((a) => ({
      id: typeof a.id === "string" || typeof a.id === "number" ? String(a.id) : "",
      course_name: text(a.course_name) ?? "",
      status: text(a.status),
      completed_at: text(a.completed_at),
      days_remaining: number(a.days_remaining),
      due_date: text(a.due_date),
    }));

export const fetchTrainingAll = async (): Promise<StaffTraining[]> =>
  recordsOf(await apiJson("/compliance/by-employee")).map((member) => ({
    staff_id: text(member.staff_id) ?? "",
    assignments: assignmentsOf(member.assignments),
  }));
export const fetchTrainingOf = async (id: string) =>
  assignmentsOf(asRecord(await apiJson(`/compliance/by-employee/${q(id)}`)).assignments);

/** A member's shifts between two days, for the months the payroll tab shows. */
export const fetchStaffShiftsBetween = async (id: string, from: string, to: string): Promise<Shift[]> =>
  recordsOf(await apiJson(`/shifts?staff_id=${q(id)}&date_from=${q(from)}&date_to=${q(to)}`)).map(normaliseShift);

export const fetchLohnauswertung = (month: string) => apiJson<unknown>(`/lohnauswertung?month=${q(month)}`);
export const updatePayrollConfig = (id: string, config: { monthly_salary?: number; confirm_rate: true }) =>
  apiJson<unknown>(`/payroll/config/${q(id)}`, json("PATCH", config));
