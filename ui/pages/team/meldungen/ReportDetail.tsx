import { useState } from "react";
import { ErrorState } from "../../../core/components/ErrorState";
import { inputClass } from "../../../core/components/controlStyles";
import { useStaffList } from "../../../core/data/sharedQueries";
import { useVenueClock } from "../../../core/data/useVenueZone";
import { Avatar } from "../../../core/components/Avatar";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useAuth } from "../../../core/session/AuthProvider";
import { isManagement } from "../../../core/shell/roles";
import { reportPriorities, reportStatuses, type Report, type ReportPriority, type ReportStatus } from "../reportsApi";
import { useReport, useReportComments, useSetReportStatus, useUpdateReport } from "../reportsQueries";
import { answerShown, priorityLooks, statusLooks } from "./looks";
import { ReportComments } from "./ReportComments";
import { Lightbox, ReportMedia } from "./ReportMedia";
import { submittedText } from "./submittedText";

export function ReportDetail({ id }: { id: string }) {
  const { t } = useI18n();
  const [tab, setTab] = useState<"report" | "comments">("report");
  const report = useReport(id);
  const comments = useReportComments(id);
  const count = comments.data?.length ?? 0;

  if (report.isLoading) {
    return (
      <div aria-busy="true" className="flex flex-col gap-3">
        {[0, 1, 2].map((i) => (
          <div key={i} className="h-16 animate-pulse rounded-[var(--radius-md)] bg-[var(--status-neutral-bg)]" />
        ))}
      </div>
    );
  }
  if (report.error || !report.data) {
    return <ErrorState error={report.error} onRetry={() => void report.refetch()} retrying={report.isFetching} />;
  }
  return (
    <div className="flex min-w-0 flex-col gap-4" data-testid="report-detail">
      <nav role="tablist" className="flex gap-1 border-b border-[var(--border)]">
        {(
          [
            ["report", t("meldungen.detailTabReport")],
            [
              "comments",
              count > 0 ? t("meldungen.detailTabCommentsCount", { count }) : t("meldungen.detailTabComments"),
            ],
          ] as const
        ).map(([value, label]) => (
          <button
            key={value}
            type="button"
            role="tab"
            aria-selected={tab === value}
            onClick={() => setTab(value)}
            className={`border-b-2 px-4 py-2 text-sm font-medium ${tab === value ? "border-[var(--coral)] text-[var(--coral)]" : "border-transparent text-[var(--text-secondary)]"}`}
          >
            {label}
          </button>
        ))}
      </nav>
      {tab === "report" ? <ReportFields report={report.data} /> : <ReportComments id={id} comments={comments} />}
    </div>
  );
}

function ReportFields({ report }: { report: Report }) {
  const { t } = useI18n();
  const clock = useVenueClock();
  const staff = useStaffList();
  const status = useSetReportStatus(report.id);
  const update = useUpdateReport(report.id);
  const [updating, setUpdating] = useState<"priority" | "assignee" | null>(null);
  const [picture, setPicture] = useState<string | null>(null);
  // Deciding a notice is management's; everyone else sees the decision.
  const mayDecide = isManagement(useAuth().staff?.role);
  const changeStatus = (value: ReportStatus) => status.mutate(value);
  const send = (field: "priority" | "assignee", body: Parameters<typeof update.mutate>[0]) => {
    setUpdating(field);
    update.mutate(body, { onSettled: () => setUpdating(null) });
  };

  return (
    <div className="flex flex-col gap-5">
      <header className="flex items-center gap-3">
        <span className="text-3xl" aria-hidden="true">
          {report.template_icon}
        </span>
        <div>
          <h2 className="text-lg font-semibold">{report.template_name}</h2>
          {report.category && <p className="text-sm text-[var(--text-secondary)]">{report.category}</p>}
        </div>
      </header>
      <div className="grid gap-3 sm:grid-cols-3">
        <label className="flex flex-col gap-1 text-sm">
          <span className="font-medium text-[var(--text-secondary)]">{t("meldungen.fieldStatus")}</span>
          <select
            className={inputClass}
            value={report.status}
            disabled={!mayDecide || status.isPending}
            onChange={(e) => changeStatus(e.target.value as ReportStatus)}
            data-testid="report-status"
          >
            {reportStatuses.map((value) => (
              <option key={value} value={value}>
                {t(statusLooks[value].label)}
              </option>
            ))}
          </select>
        </label>
        <label className="flex flex-col gap-1 text-sm">
          <span className="font-medium text-[var(--text-secondary)]">{t("meldungen.fieldPriority")}</span>
          <select
            className={inputClass}
            value={report.priority}
            disabled={!mayDecide || updating === "priority"}
            onChange={(e) => send("priority", { priority: e.target.value as ReportPriority })}
            data-testid="report-priority"
          >
            {reportPriorities.map((value) => (
              <option key={value} value={value}>
                {t(priorityLooks[value].label)}
              </option>
            ))}
          </select>
        </label>
        <label className="flex flex-col gap-1 text-sm">
          <span className="font-medium text-[var(--text-secondary)]">{t("meldungen.fieldAssignee")}</span>
          <select
            className={inputClass}
            value={report.assigned_to_id ?? ""}
            disabled={!mayDecide || updating === "assignee"}
            onChange={(e) => send("assignee", { assigned_to_id: e.target.value || null })}
            data-testid="report-assignee"
          >
            <option value="">{t("meldungen.noneAssigned")}</option>
            {(staff.data ?? []).map((member) => (
              <option key={member.id} value={member.id}>
                {member.display_name ?? member.id}
              </option>
            ))}
          </select>
        </label>
      </div>
      {(status.errorText || update.errorText) && (
        <p role="alert" className="text-sm text-red-700" data-testid="report-change-error">
          {status.errorText || update.errorText}
        </p>
      )}
      {report.responses.length > 0 && (
        <section className="flex flex-col gap-3">
          <h3 className="font-semibold">{t("meldungen.fieldResponsesHeading")}</h3>
          <dl className="flex flex-col gap-3">
            {report.responses.map((answer, i) => {
              const shown = answerShown(answer);
              return (
                <div key={answer.field_id || i}>
                  <dt className="text-sm text-[var(--text-secondary)]">{answer.label}</dt>
                  <dd className="mt-0.5">
                    {shown.kind === "yesNo" && (shown.yes ? `✅ ${t("meldungen.yes")}` : `❌ ${t("meldungen.no")}`)}
                    {shown.kind === "picture" && (
                      <ReportMedia
                        url={shown.url}
                        alt={answer.label || t("meldungen.photoAlt")}
                        className="h-32 w-48 rounded-[var(--radius-sm)]"
                        onOpen={setPicture}
                      />
                    )}
                    {shown.kind === "text" && <span className="whitespace-pre-wrap">{shown.text}</span>}
                    {shown.kind === "none" && "—"}
                  </dd>
                </div>
              );
            })}
          </dl>
        </section>
      )}
      <section className="flex flex-col gap-2">
        <h3 className="font-semibold">{t("meldungen.submittedByHeading")}</h3>
        <div className="flex items-center gap-3">
          <Avatar name={report.submitted_by_name} size={36} />
          <div>
            <div className="font-medium" data-testid="report-submitter">
              {report.submitted_by_name}
            </div>
            <div className="text-sm text-[var(--text-muted)]">{submittedText(report.submitted_at, clock)}</div>
          </div>
        </div>
      </section>
      {report.status === "resolved" && report.resolved_by_name && (
        <p className="text-sm font-medium text-emerald-700" data-testid="report-resolved">
          {t("meldungen.resolvedInfo", {
            date: submittedText(report.resolved_at ?? "", clock),
            name: report.resolved_by_name,
          })}
        </p>
      )}
      {picture && <Lightbox src={picture} alt={t("meldungen.photoAlt")} onClose={() => setPicture(null)} />}
    </div>
  );
}
