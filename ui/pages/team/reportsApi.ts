// Staff notices filed from report templates, their comments and the templates. Internal comments
// reach only management: the service leaves them out for everyone else and refuses them from them.
import { apiBlob, apiJson } from "../../core/api/client";
import { asRecord, recordsOf } from "../../core/data/records";

export const reportStatuses = ["new", "in_progress", "resolved", "rejected"] as const;
export type ReportStatus = (typeof reportStatuses)[number];
export const reportPriorities = ["critical", "high", "medium", "low"] as const;
export type ReportPriority = (typeof reportPriorities)[number];

export interface ReportAnswer {
  field_id: string;
  label: string;
  field_type: string;
  value_bool?: boolean;
  media_url?: string;
  value_text?: string;
  value_number?: number;
}

export interface Report {
  id: string;
  template_id: string;
  template_name: string;
  template_icon: string;
  category: string;
  status: string;
  priority: string;
  submitted_by_name: string;
  submitted_by_id?: string;
  submitted_at: string;
  assigned_to_id: string | null;
  assigned_to_name: string | null;
  resolved_at?: string;
  resolved_by_name?: string;
  comment_count: number;
  response_count: number;
  preview_text?: string;
  first_photo_url?: string;
  responses: ReportAnswer[];
}

export interface ReportComment {
  id: string;
  author_name: string;
  is_internal: boolean;
  created_at: string;
  content: string;
}

export interface ReportTemplate {
  id: string;
  name: string;
  icon: string;
  category: string;
  field_count?: number;
}

type Raw = Record<string, unknown>;
const q = encodeURIComponent;
const text = (value: unknown): string | undefined => (typeof value === "string" && value !== "" ? value : undefined);
const idOf = (value: unknown): string | undefined =>
  typeof value === "string" || typeof value === "number" ? String(value) : undefined;
const num = (value: unknown): number | undefined =>
  typeof value === "number" && Number.isFinite(value) ? value : undefined;
const defaultIcon = "📋";

function normaliseAnswer(raw: Raw): ReportAnswer {
  return {
    field_id: idOf(raw.field_id) ?? "",
    label: text(raw.label) ?? "",
    field_type: text(raw.field_type) ?? "",
    value_bool: typeof raw.value_bool === "boolean" ? raw.value_bool : undefined,
    media_url: text(raw.media_url),
    value_text: text(raw.value_text),
    value_number: num(raw.value_number),
  };
}

export function normaliseReport(raw: Raw): Report {
  const assignee = asRecord(raw.assigned_to);
  const answers = Array.isArray(raw.responses)
    ? raw.responses
    : Array.isArray(raw.field_responses)
      ? raw.field_responses
      : [];
  return {
    id: idOf(raw.id) ?? "",
    template_id: idOf(raw.template_id) ?? "",
    template_name: text(raw.template_name) ?? "",
    template_icon: text(raw.template_icon) ?? defaultIcon,
    category: text(raw.category) ?? "",
    status: text(raw.status) ?? "",
    priority: text(raw.priority) ?? "",
    submitted_by_name: text(raw.submitted_by_name) ?? text(raw.submitter_name) ?? "",
    submitted_by_id: idOf(raw.submitted_by_id),
    submitted_at: text(raw.submitted_at) ?? text(raw.created_at) ?? "",
    assigned_to_id: idOf(raw.assigned_to_id) ?? idOf(assignee.id) ?? null,
    assigned_to_name: text(raw.assigned_to_name) ?? text(assignee.name) ?? null,
    resolved_at: text(raw.resolved_at),
    resolved_by_name: text(raw.resolved_by_name),
    comment_count: num(raw.comment_count) ?? 0,
    response_count: num(raw.response_count) ?? 0,
    preview_text: text(raw.preview_text),
    first_photo_url: text(raw.first_photo_url),
    responses: answers.filter((a): a is Raw => typeof a === "object" && a !== null).map(normaliseAnswer),
  };
}

export function normaliseComment(raw: Raw): ReportComment {
  return {
    id: idOf(raw.id) ?? "",
    author_name: text(raw.author_name) ?? "",
    is_internal: raw.is_internal === true,
    created_at: text(raw.created_at) ?? "",
    content: typeof raw.content === "string" ? raw.content : "",
  };
}

export function normaliseTemplate(raw: Raw): ReportTemplate {
  return {
    id: idOf(raw.id) ?? "",
    name: text(raw.name) ?? "",
    icon: text(raw.icon) ?? defaultIcon,
    category: text(raw.category) ?? "",
    field_count: num(raw.field_count),
  };
}

export interface ReportFilter {
  status: ReportStatus | "all";
  priority: ReportPriority | "all";
}

/** The list's address: each filter only when it narrows the list. */
export function reportsPath({ status, priority }: ReportFilter): string {
  const params = [
    ...(status === "all" ? [] : [`status=${q(status)}`]),
    ...(priority === "all" ? [] : [`priority=${q(priority)}`]),
  ];
  return params.length ? `/reports?${params.join("&")}` : "/reports";
}

const lists = ["reports", "data", "items", "results"];

export const fetchReports = async (filter: ReportFilter): Promise<Report[]> =>
  recordsOf(await apiJson<unknown>(reportsPath(filter)), lists).map(normaliseReport);
export const fetchReport = async (id: string): Promise<Report> =>
  normaliseReport(asRecord(await apiJson<unknown>(`/reports/${q(id)}`)));
export const fetchComments = async (id: string): Promise<ReportComment[]> =>
  recordsOf(await apiJson<unknown>(`/reports/${q(id)}/comments`), ["comments", "data", "items", "results"]).map(
    normaliseComment,
  );
export const fetchTemplates = async (): Promise<ReportTemplate[]> =>
  recordsOf(await apiJson<unknown>("/reports/templates"), ["templates", "data", "items", "results"]).map(
    normaliseTemplate,
  );

const patch = (path: string, body: unknown) => apiJson<unknown>(path, { method: "PATCH", body: JSON.stringify(body) });

export const setReportStatus = (id: string, status: ReportStatus) => patch(`/reports/${q(id)}/status`, { status });
/** One field per change: the priority, or the assignee (null for nobody). */
export type ReportUpdate = { priority: ReportPriority } | { assigned_to_id: string | null };
export const updateReport = (id: string, update: ReportUpdate) => patch(`/reports/${q(id)}`, update);
export const addComment = (id: string, content: string, isInternal: boolean) =>
  apiJson<unknown>(`/reports/${q(id)}/comments`, {
    method: "POST",
    body: JSON.stringify({ content: content.trim(), is_internal: isInternal }),
  });

/**
 * A notice's picture from the service's own storage, fetched with the session's token. Only the
 * service's own addresses are loaded: a picture named by an outside address is not shown.
 */
export async function fetchReportMedia(url: string): Promise<Blob> {
  const path = serviceMediaPath(url);
  if (!path) throw new Error("foreign media address");
  return (await apiBlob(path)).blob;
}

const familyPrefix = "/api/v1/sv/";

/** The request path of a media address of the main family, or none for any other address. */
export function serviceMediaPath(url: string): string | undefined {
  if (url.includes("..") || url.includes("\\")) return undefined;
  if (url.startsWith(familyPrefix)) return url.slice(familyPrefix.length - 1);
  if (url.startsWith("/") && !url.startsWith("//") && !url.startsWith("/api/")) return url;
  return undefined;
}
