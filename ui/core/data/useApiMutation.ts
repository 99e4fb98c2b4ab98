import { useMutation, useQueryClient } from "@tanstack/react-query";
import { errorToMessage } from "../api/errorMessage";
import { useI18n } from "../i18n/I18nProvider";

export interface ApiMutationOptions<TResult, TVars> {
  mutationFn: (variables: TVars) => Promise<TResult>;
  /** Key prefixes marked stale after success, declared next to the change they follow. */
  invalidates?: readonly (readonly unknown[])[];
  errorMessage?: string;
  onSuccess?: (result: TResult, variables: TVars) => void;
}

export function useApiMutation<TResult = unknown, TVars = void>(options: ApiMutationOptions<TResult, TVars>) {
  const queryClient = useQueryClient();
  const { t } = useI18n();
  const mutation = useMutation({
    mutationFn: options.mutationFn,
    onSuccess: (result, variables) => {
      for (const queryKey of options.invalidates ?? []) void queryClient.invalidateQueries({ queryKey });
      options.onSuccess?.(result, variables);
    },
  });
  const errorText = mutation.error
    ? (errorToMessage(mutation.error, options.errorMessage ?? t("api.actionFailed"), t) ?? "")
    : "";
  return { ...mutation, errorText };
}
