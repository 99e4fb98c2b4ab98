import type { MessageKey } from "../../../core/i18n/keys";
import type { ReportAnswer, ReportPriority, ReportStatus } from "../reportsApi";

export interface Look {
  label: MessageKey;
  background: string;
  color: string;
}

export const statusLooks: Record<ReportStatus, Look> = {
  new: { label: "meldungen.statusNew", background: "#dbeafe", color: "#1d4ed8" },
  in_progress: { label: "meldungen.statusInProgress", background: "#ffedd5", color: "#c2410c" },
  resolved: { label: "meldungen.statusResolved", background: "#dcfce7", color: "#15803d" },
  rejected: { label: "meldungen.statusRejected", background: "#f3f4f6", color: "#6b7280" },
};

export const priorityLooks: Record<ReportPriority, Look> = {
  critical: { label: "meldungen.priorityCritical", background: "#fee2e2", color: "#dc2626" },
  high: { label: "meldungen.priorityHigh", background: "#ffedd5", color: "#c2410c" },
  medium: { label: "meldungen.priorityMedium", background: "#fef9c3", color: "#a16207" },
  low: { label: "meldungen.priorityLow", background: "#f3f4f6", color: "#6b7280" },
};

export type AnswerShown =
  | { kind: "yesNo"; yes: boolean }
  | { kind: "picture"; url: string }
  | { kind: "text"; text: string }
  | { kind: "none" };

const yesNoTypes = new Set(["yes_no", "boolean"]);
const pictureTypes = new Set(["photo", "image", "file"]);

/** How an answer shows: yes/no, a picture where there is one, else its text, else its number. */
export function answerShown(answer: ReportAnswer): AnswerShown {
  if (yesNoTypes.has(answer.field_type) && answer.value_bool !== undefined)
    return { kind: "yesNo", yes: answer.value_bool };
  if (pictureTypes.has(answer.field_type) && answer.media_url) return { kind: "picture", url: answer.media_url };
  if (answer.value_text) return { kind: "text", text: answer.value_text };
  if (answer.value_number !== undefined) return { kind: "text", text: String(answer.value_number) };
  return { kind: "none" };
}
