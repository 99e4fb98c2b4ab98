import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { Blob as NodeBlob } from "node:buffer";
import type { HostBridge, HostHttpRequest } from "./bridge";

// jsdom's Blob cannot read its bytes back; the engine's can, like Node's.
const blob = (text: string) => new NodeBlob([text]) as unknown as Blob;

function fakeBridge(overrides: Partial<HostBridge> = {}) {
  const calls = { http: [] as HostHttpRequest[], aborted: [] as string[], written: [] as [string, string][] };
  const bridge: HostBridge = {
    http: async (request) => {
      calls.http.push(request);
      return { status: 200, headers: [["Content-Type", "application/json"]], body: btoa('{"ok":true}') };
    },
    abort: (id) => void calls.aborted.push(id),
    saveDialog: async () => "handle-1",
    writeFile: async (handle, data) => void calls.written.push([handle, data]),
    ready: () => undefined,
    ...overrides,
  };
  return { bridge, calls };
}

async function inHost(bridge: HostBridge) {
  window.__QUILLET_HOST__ = {
    version: "1",
    serviceOrigin: "http://127.0.0.1:8780/",
    menuOrigin: "",
    bridge: Promise.resolve(bridge),
  };
  vi.resetModules();
  return {
    transport: await import("../api/transport"),
    base: await import("../api/base"),
    retry: await import("../api/retry"),
    saveBlob: (await import("../format/saveBlob")).saveBlob,
  };
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  delete window.__QUILLET_HOST__;
});

describe("inside the desktop host", () => {
  it("addresses the configured service origin and carries bodies as Base64", async () => {
    const { bridge, calls } = fakeBridge();
    const { transport, base } = await inHost(bridge);
    expect(base.apiBase()).toBe("http://127.0.0.1:8780/api/v1/sv");
    const response = await transport.apiFetch(`${base.apiBase()}/auth/login`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: '{"pin":"ü"}',
    });
    expect(await response.json()).toEqual({ ok: true });
    const sent = calls.http[0];
    expect(sent?.method).toBe("POST");
    expect(sent?.headers).toContainEqual(["content-type", "application/json"]);
    expect(new TextDecoder().decode(Uint8Array.from(atob(sent?.body ?? ""), (c) => c.charCodeAt(0)))).toBe(
      '{"pin":"ü"}',
    );
  });

  it("turns a host refusal into a plain Error that the retry policy leaves alone", async () => {
    const { bridge } = fakeBridge({ http: async () => Promise.reject(new Error("origin not allowed")) });
    const { transport, retry } = await inHost(bridge);
    const error = await transport.apiFetch("http://evil.example/").catch((e: unknown) => e);
    expect(error).toBeInstanceOf(Error);
    expect(error).not.toBeInstanceOf(TypeError);
    expect((error as Error).message).toBe("origin not allowed");
    expect(retry.shouldRetry(0, error)).toBe(false);
  });

  it("aborting cancels the host request", async () => {
    const sent: HostHttpRequest[] = [];
    const { bridge, calls } = fakeBridge({ http: (request) => (sent.push(request), new Promise(() => undefined)) });
    const { transport } = await inHost(bridge);
    const controller = new AbortController();
    const pending = transport
      .apiFetch("http://127.0.0.1:8780/x", { signal: controller.signal })
      .catch((e: unknown) => e);
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    controller.abort();
    const error = (await pending) as DOMException;
    expect(error.name).toBe("AbortError");
    expect(calls.aborted).toEqual([sent[0]?.id]);
  });

  it("a 204 answer has no body", async () => {
    const { bridge } = fakeBridge({ http: async () => ({ status: 204, headers: [], body: "" }) });
    const { transport } = await inHost(bridge);
    expect((await transport.apiFetch("http://127.0.0.1:8780/x")).status).toBe(204);
  });

  it("saveBlob: cancelling writes nothing; choosing a place writes the bytes", async () => {
    let answer: string | null = null;
    const { bridge, calls } = fakeBridge({ saveDialog: async () => answer });
    const { saveBlob } = await inHost(bridge);
    expect(await saveBlob(blob("abc"), "a.xlsx")).toBe(false);
    expect(calls.written).toHaveLength(0);
    answer = "h1";
    expect(await saveBlob(blob("abc"), "a.xlsx")).toBe(true);
    expect(calls.written).toEqual([["h1", btoa("abc")]]);
  });

  it("saveBlob passes a failing write on to the caller", async () => {
    const { bridge } = fakeBridge({ writeFile: async () => Promise.reject(new Error("disk full")) });
    const { saveBlob } = await inHost(bridge);
    await expect(saveBlob(blob("x"), "a.csv")).rejects.toThrow("disk full");
  });
});
