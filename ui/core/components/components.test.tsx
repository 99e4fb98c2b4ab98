import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, renderHook, screen, waitFor } from "@testing-library/react";
import { QueryClient, QueryClientProvider, useQuery } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { ApiError } from "../api/ApiError";
import { createQueryClient } from "../data/queryClient";
import { useApiMutation } from "../data/useApiMutation";
import { fixtureStore, withFixtureI18n } from "../testing/fixtureI18n";
import { I18nProvider, useI18n } from "../i18n/I18nProvider";
import { ErrorState } from "./ErrorState";

afterEach(() => {
  cleanup();
  localStorage.clear();
  document.documentElement.removeAttribute("dir");
});

describe("ErrorState", () => {
  it("block: title, message with the status, retry button that turns into a disabled 'retrying'", async () => {
    const onRetry = vi.fn();
    const Wrapper = withFixtureI18n();
    const { rerender } = render(<ErrorState error={new ApiError(503, "")} onRetry={onRetry} />, { wrapper: Wrapper });
    await screen.findByText("state.errorTitle");
    screen.getByText("state.errorServer");
    fireEvent.click(screen.getByRole("button", { name: "Erneut versuchen" }));
    expect(onRetry).toHaveBeenCalledOnce();
    rerender(<ErrorState error={new ApiError(503, "")} onRetry={onRetry} retrying />);
    expect(screen.getByRole("button", { name: /state.retrying/ })).toHaveProperty("disabled", true);
  });

  it("inline: one line with title · message", async () => {
    render(<ErrorState error={new ApiError(404, "")} title="Dienstplan" variant="inline" />, {
      wrapper: withFixtureI18n(),
    });
    const alert = await screen.findByRole("alert");
    expect(alert.textContent).toBe("Dienstplan · state.errorNotFound");
  });
});

describe("useApiMutation", () => {
  function wrapper({ children }: { children: ReactNode }) {
    const I18n = withFixtureI18n();
    return (
      <I18n>
        <QueryClientProvider client={createQueryClient()}>{children}</QueryClientProvider>
      </I18n>
    );
  }

  it.each([
    ["403", new ApiError(403, "x"), undefined, "api.forbidden"],
    ["the service's words", new ApiError(400, "Zu lang"), undefined, "Zu lang"],
    ["the caller's fallback", new ApiError(500, "Fehler 500"), "Speichern fehlgeschlagen", "Speichern fehlgeschlagen"],
    ["the default fallback", new Error("x"), undefined, "api.actionFailed"],
  ])("phrases %s", async (_case, error, errorMessage, expected) => {
    const { result } = renderHook(() => useApiMutation({ mutationFn: () => Promise.reject(error), errorMessage }), {
      wrapper,
    });
    await waitFor(() => expect(result.current).not.toBeNull());
    expect(result.current.errorText).toBe("");
    await act(() => result.current.mutateAsync().catch(() => undefined));
    await waitFor(() => expect(result.current.errorText).toBe(expected));
  });

  it("marks the listed keys stale, then calls onSuccess", async () => {
    const client = createQueryClient();
    client.setQueryData(["shifts", "week", "a", "b"], []);
    client.setQueryData(["staff", "list"], []);
    const onSuccess = vi.fn();
    const I18n = withFixtureI18n();
    const { result } = renderHook(
      () => useApiMutation({ mutationFn: (n: number) => Promise.resolve(n * 2), invalidates: [["shifts"]], onSuccess }),
      {
        wrapper: ({ children }) => (
          <I18n>
            <QueryClientProvider client={client}>{children}</QueryClientProvider>
          </I18n>
        ),
      },
    );
    await waitFor(() => expect(result.current).not.toBeNull());
    await act(() => result.current.mutateAsync(21));
    expect(onSuccess).toHaveBeenCalledWith(42, 21);
    expect(client.getQueryState(["shifts", "week", "a", "b"])?.isInvalidated).toBe(true);
    expect(client.getQueryState(["staff", "list"])?.isInvalidated).toBe(false);
  });

  function withClient(client: QueryClient) {
    const I18n = withFixtureI18n();
    return ({ children }: { children: ReactNode }) => (
      <I18n>
        <QueryClientProvider client={client}>{children}</QueryClientProvider>
      </I18n>
    );
  }

  it.each([
    ["a version conflict refreshes the lists", new ApiError(409, "Fehler 409"), false, true],
    ["a series that failed part-way refreshes them when asked to", new ApiError(500, "x"), true, true],
    ["any other failure leaves them", new ApiError(500, "x"), false, false],
  ])("%s", async (_case, error, invalidatesAfterFailure, refreshed) => {
    const client = createQueryClient();
    client.setQueryData(["shifts", "week"], []);
    const { result } = renderHook(
      () =>
        useApiMutation({ mutationFn: () => Promise.reject(error), invalidates: [["shifts"]], invalidatesAfterFailure }),
      { wrapper: withClient(client) },
    );
    await waitFor(() => expect(result.current).not.toBeNull());
    await act(() => result.current.mutateAsync().catch(() => undefined));
    expect(client.getQueryState(["shifts", "week"])?.isInvalidated).toBe(refreshed);
    await waitFor(() => expect(result.current.error).toBe(error));
  });

  it("a change is done only once the shown lists have reloaded, so none offers the old state", async () => {
    const client = createQueryClient();
    let reload: (rows: string[]) => void = () => undefined;
    let loads = 0;
    const { result } = renderHook(
      () => ({
        list: useQuery({
          queryKey: ["shifts", "week"],
          queryFn: () => (loads++ === 0 ? Promise.resolve(["alt"]) : new Promise<string[]>((r) => (reload = r))),
        }),
        change: useApiMutation({ mutationFn: () => Promise.resolve("ok"), invalidates: [["shifts"]] }),
      }),
      { wrapper: withClient(client) },
    );
    await waitFor(() => expect(result.current.list.data).toEqual(["alt"]));
    act(() => result.current.change.mutate());
    await waitFor(() => expect(loads).toBe(2));
    expect(result.current.change.isPending).toBe(true);
    act(() => reload(["neu"]));
    await waitFor(() => expect(result.current.change.isSuccess).toBe(true));
    expect(result.current.list.data).toEqual(["neu"]);
  });
});

describe("document language and direction", () => {
  it("follow the locale at once", async () => {
    const store = fixtureStore();
    render(<span>x</span>, { wrapper: withFixtureI18n(store) });
    await waitFor(() => expect(document.documentElement.lang).toBe("de"));
    expect(document.documentElement.dir).toBe("ltr");
    await act(() => store.setLocale("ar"));
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(["ar", "rtl"]);
    await act(() => store.setLocale("de"));
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(["de", "ltr"]);
  });

  it("a fixed locale is used as given and leaves them alone", async () => {
    document.documentElement.lang = "de";
    document.documentElement.dir = "ltr";
    function Retry() {
      return <span>{useI18n().t("common.retry")}</span>;
    }
    render(
      <I18nProvider store={fixtureStore()} locale="ar">
        <Retry />
      </I18nProvider>,
    );
    await screen.findByText("أعد المحاولة");
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(["de", "ltr"]);
  });
});
