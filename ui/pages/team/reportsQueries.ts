// The notices' reads and writes. The list shows each notice's status, priority and comment
// count, so every change reloads every list ("reports…") along with the notice it touched.
import { useQuery } from "@tanstack/react-query";
import { useApiMutation } from "../../core/data/useApiMutation";
import {
  addComment,
  fetchComments,
  fetchReport,
  fetchReports,
  fetchTemplates,
  setReportStatus,
  updateReport,
  type ReportFilter,
  type ReportStatus,
  type ReportUpdate,
} from "./reportsApi";

export const reportKeys = {
  lists: ["reports"] as const,
  list: (filter: ReportFilter) => ["reports", filter.status, filter.priority] as const,
  one: (id: string) => ["report", id] as const,
  comments: (id: string) => ["report-comments", id] as const,
  templates: ["report-templates"] as const,
};

export const useReports = (filter: ReportFilter) =>
  useQuery({ queryKey: reportKeys.list(filter), queryFn: () => fetchReports(filter), staleTime: 30_000, retry: false });
export const useReport = (id: string | null) =>
  useQuery({
    queryKey: reportKeys.one(id ?? ""),
    queryFn: () => fetchReport(id ?? ""),
    staleTime: 30_000,
    retry: false,
    enabled: Boolean(id),
  });
export const useReportComments = (id: string | null) =>
  useQuery({
    queryKey: reportKeys.comments(id ?? ""),
    queryFn: () => fetchComments(id ?? ""),
    staleTime: 15_000,
    retry: false,
    enabled: Boolean(id),
  });
export const useReportTemplates = () =>
  useQuery({ queryKey: reportKeys.templates, queryFn: fetchTemplates, staleTime: 60_000, retry: false });

export const useSetReportStatus = (id: string) =>
  useApiMutation({
    mutationFn: (status: ReportStatus) => setReportStatus(id, status),
    invalidates: [reportKeys.lists, reportKeys.one(id)],
  });
export const useUpdateReport = (id: string) =>
  useApiMutation({
    mutationFn: (update: ReportUpdate) => updateReport(id, update),
    invalidates: [reportKeys.lists, reportKeys.one(id)],
  });
export const useAddComment = (id: string) =>
  useApiMutation({
    mutationFn: ({ content, isInternal }: { content: string; isInternal: boolean }) =>
      addComment(id, content, isInternal),
    invalidates: [reportKeys.comments(id), reportKeys.lists, reportKeys.one(id)],
  });
