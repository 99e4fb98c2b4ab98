// The table forms' rules: what a seat field's text counts as, and where a refusal is shown.
import { ApiError } from "../../../core/api/ApiError";
import { errorToMessage } from "../../../core/api/errorMessage";
import type { TFunction } from "../../../core/i18n/keys";

export type TableField = "name" | "min_capacity" | "max_capacity";

/** A seat field's number; an emptied field counts as 0, a fraction as its whole part. */
export function seatCount(text: string): number {
  const value = Number(text.trim());
  return text.trim() === "" || !Number.isFinite(value) ? 0 : Math.trunc(value);
}

export interface FormFailure {
  /** The field the service named as refused; the reason is shown beside it. */
  field: TableField | undefined;
  text: string;
}

const tableFields: readonly string[] = ["name", "min_capacity", "max_capacity"];
const isTableField = (field: string | undefined): field is TableField => tableFields.includes(field ?? "");

/** Why a save failed: beside the refused field in the service's words, else under the form. */
export function formFailure(error: unknown, fallback: string, t: TFunction): FormFailure | undefined {
  if (!error) return undefined;
  if (error instanceof ApiError && error.status === 422 && isTableField(error.field) && error.message) {
    return { field: error.field, text: error.message };
  }
  return { field: undefined, text: errorToMessage(error, fallback, t) ?? fallback };
}
