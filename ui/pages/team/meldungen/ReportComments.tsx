import type { UseQueryResult } from "@tanstack/react-query";
import { useEffect, useRef, useState } from "react";
import { Avatar } from "../../../core/components/Avatar";
import { ErrorState } from "../../../core/components/ErrorState";
import { buttonPrimary, inputClass } from "../../../core/components/controlStyles";
import { relativeTimeDe } from "../../../core/format/relativeTime";
import { useI18n } from "../../../core/i18n/I18nProvider";
import { useAuth } from "../../../core/session/AuthProvider";
import { isManagement } from "../../../core/shell/roles";
import type { ReportComment } from "../reportsApi";
import { useAddComment } from "../reportsQueries";

interface Props {
  id: string;
  comments: UseQueryResult<ReportComment[]>;
}

export function ReportComments({ id, comments }: Props) {
  const { t } = useI18n();
  const [draft, setDraft] = useState("");
  const [internal, setInternal] = useState(false);
  const add = useAddComment(id);
  // Internal comments are management's; the service refuses them from anyone else.
  const mayWriteInternal = isManagement(useAuth().staff?.role);
  const end = useRef<HTMLDivElement>(null);
  const list = comments.data ?? [];
  const canSend = draft.trim() !== "" && !add.isPending;

  useEffect(() => {
    end.current?.scrollIntoView?.({ behavior: "smooth", block: "end" });
  }, [list.length]);

  const send = () => {
    if (!canSend) return;
    add.mutate({ content: draft, isInternal: mayWriteInternal && internal }, { onSuccess: () => setDraft("") });
  };

  return (
    <div className="flex flex-col gap-4">
      <div className="flex max-h-[50vh] flex-col gap-3 overflow-y-auto" data-testid="report-comments">
        {comments.isLoading ? (
          [0, 1].map((i) => (
            <div key={i} className="h-14 animate-pulse rounded-[var(--radius-md)] bg-[var(--status-neutral-bg)]" />
          ))
        ) : comments.error ? (
          <ErrorState
            error={comments.error}
            variant="inline"
            onRetry={() => void comments.refetch()}
            retrying={comments.isFetching}
          />
        ) : list.length === 0 ? (
          <p className="py-4 text-center text-sm text-[var(--text-muted)]">{t("meldungen.noComments")}</p>
        ) : (
          list.map((comment) => (
            <article key={comment.id} className="flex gap-3" data-testid="report-comment">
              <Avatar name={comment.author_name} size={30} />
              <div className="min-w-0 flex-1">
                <div className="flex flex-wrap items-center gap-2 text-sm">
                  <span className="font-semibold">{comment.author_name}</span>
                  {comment.is_internal && (
                    <span className="rounded bg-amber-100 px-1.5 py-0.5 text-xs font-semibold text-amber-800">
                      {t("meldungen.internal")}
                    </span>
                  )}
                  <span className="text-xs text-[var(--text-muted)]">{relativeTimeDe(comment.created_at)}</span>
                </div>
                <p className="mt-0.5 text-sm whitespace-pre-wrap">{comment.content}</p>
              </div>
            </article>
          ))
        )}
        <div ref={end} />
      </div>
      <div className="flex flex-col gap-2">
        <textarea
          rows={3}
          className={inputClass}
          value={draft}
          placeholder={t("meldungen.commentPlaceholder")}
          onChange={(e) => setDraft(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter" && (e.metaKey || e.ctrlKey)) {
              e.preventDefault();
              send();
            }
          }}
          data-testid="report-comment-draft"
        />
        <div className="flex flex-wrap items-center justify-between gap-2">
          {mayWriteInternal ? (
            <label className="flex items-center gap-2 text-sm">
              <input
                type="checkbox"
                checked={internal}
                onChange={(e) => setInternal(e.target.checked)}
                data-testid="report-comment-internal"
              />
              {t("meldungen.internalCommentLabel")}
            </label>
          ) : (
            <span />
          )}
          <button
            type="button"
            className={buttonPrimary}
            disabled={!canSend}
            onClick={send}
            data-testid="report-comment-send"
          >
            {t("meldungen.send")}
          </button>
        </div>
        {add.errorText && (
          <p role="alert" className="text-sm text-red-700">
            {add.errorText}
          </p>
        )}
      </div>
    </div>
  );
}
