import { useMutation, useQueryClient } from "@tanstack/react-query";
import { ApiError } from "../api/ApiError";
import { errorToMessage } from "../api/errorMessage";
import { useI18n } from "../i18n/I18nProvider";

export interface ApiMutationOptions<TResult, TVars> {
  mutationFn: (variables: TVars) => Promise<TResult>;
  /**
   * Key prefixes refreshed after success, declared next to the change they follow. The change
   * counts as done once the shown lists have reloaded, so no screen offers the old state again.
   */
  invalidates?: readonly (readonly unknown[])[];
  /** Also refresh after a failure: a series of requests may have changed things before it failed. */
  invalidatesAfterFailure?: boolean;
  errorMessage?: string;
  onSuccess?: (result: TResult, variables: TVars) => void;
}

const isConflict = (error: unknown) => error instanceof ApiError && error.status === 409;

export function useApiMutation<TResult = unknown, TVars = void>(options: ApiMutationOptions<TResult, TVars>) {
  const queryClient = useQueryClient();
  const { t } = useI18n();
  const refresh = () =>
    Promise.all((options.invalidates ?? []).map((queryKey) => queryClient.invalidateQueries({ queryKey })));
  const mutation = useMutation({
    mutationFn: options.mutationFn,
    onSuccess: async (result, variables) => {
      await refresh();
      options.onSuccess?.(result, variables);
    },
    // A version conflict means the screen shows an old record: the lists reload with what the
    // other person saved, while the typed values stay in the form.
    onError: async (error) => {
      if (options.invalidatesAfterFailure || isConflict(error)) await refresh();
    },
  });
  const errorText = mutation.error
    ? (errorToMessage(mutation.error, options.errorMessage ?? t("api.actionFailed"), t) ?? "")
    : "";
  return { ...mutation, errorText };
}
