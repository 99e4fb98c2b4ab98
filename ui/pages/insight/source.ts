import { ApiError } from "../../core/api/ApiError";

/** What a tile needs of a read: its value and state, and how to try again. */
export interface Source<T> {
  data: T | undefined;
  error: unknown;
  isLoading: boolean;
  isError: boolean;
  isFetching: boolean;
  refetch: () => unknown;
}

/** The read with its value shaped by `shape`, keeping its state. */
export function shaped<R, T>(read: Source<R>, shape: (raw: R) => T): Source<T> {
  return {
    data: read.data === undefined ? undefined : shape(read.data),
    error: read.error,
    isLoading: read.isLoading,
    isError: read.isError,
    isFetching: read.isFetching,
    refetch: read.refetch,
  };
}

/** A refusal for the caller's role: the tile has nothing to show this person, which is no failure. */
export const refused = (read: { error: unknown }): boolean =>
  read.error instanceof ApiError && read.error.status === 403;

/** The read as a tile sees it: a refusal counts as loaded without a value. */
export function unlessRefused<T>(read: Source<T>): Source<T> {
  if (!refused(read)) return read;
  return { data: undefined, error: null, isLoading: false, isError: false, isFetching: false, refetch: read.refetch };
}
