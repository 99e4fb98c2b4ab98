import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { Suspense } from "react";
import { lazyPage } from "./lazyPage";

afterEach(cleanup);

function Content() {
  return <p>page content</p>;
}

/** The page inside a Suspense boundary whose fallback records every time it rendered. */
function renderPage(Page: ReturnType<typeof lazyPage>) {
  const fallbacks = vi.fn();
  function Fallback() {
    fallbacks();
    return <p>loading</p>;
  }
  render(
    <Suspense fallback={<Fallback />}>
      <Page />
    </Suspense>,
  );
  return fallbacks;
}

describe("lazyPage", () => {
  it("once preloaded, renders in the first pass without ever showing the fallback", async () => {
    const load = vi.fn(() => Promise.resolve({ default: Content }));
    const Page = lazyPage(load);
    await Page.preload();
    const fallbacks = renderPage(Page);
    expect(screen.getByText("page content")).toBeTruthy();
    expect(fallbacks).not.toHaveBeenCalled();
    expect(load).toHaveBeenCalledOnce();
  });

  it("without a preload, suspends like any lazy page and loads its code once", async () => {
    const load = vi.fn(() => Promise.resolve({ default: Content }));
    const Page = lazyPage(load);
    const fallbacks = renderPage(Page);
    expect(screen.getByText("loading")).toBeTruthy();
    await screen.findByText("page content");
    await Page.preload();
    expect(fallbacks).toHaveBeenCalled();
    expect(load).toHaveBeenCalledOnce();
  });

  it("a failed early fetch is tried again when the page first renders", async () => {
    const load = vi
      .fn<() => Promise<{ default: typeof Content }>>()
      .mockRejectedValueOnce(new Error("chunk failed"))
      .mockResolvedValue({ default: Content });
    const Page = lazyPage(load);
    await expect(Page.preload()).rejects.toThrow("chunk failed");
    renderPage(Page);
    await screen.findByText("page content");
    expect(load).toHaveBeenCalledTimes(2);
  });

  it("starts the page's reads with its code, and shows the page as soon as the code is here", async () => {
    const client = new QueryClient();
    const prefetch = vi.fn();
    let arrive: (module: { default: typeof Content }) => void = () => undefined;
    const Page = lazyPage(() => new Promise<{ default: typeof Content }>((resolve) => (arrive = resolve)), prefetch);
    const fallbacks = vi.fn();
    function Fallback() {
      fallbacks();
      return <p>loading</p>;
    }
    render(
      <QueryClientProvider client={client}>
        <Suspense fallback={<Fallback />}>
          <Page />
        </Suspense>
      </QueryClientProvider>,
    );
    expect(prefetch).toHaveBeenCalledWith(client);
    arrive({ default: Content });
    await screen.findByText("page content");
    // Never suspended: a suspended page is held back for React's reveal throttle.
    expect(fallbacks).not.toHaveBeenCalled();
  });
});
