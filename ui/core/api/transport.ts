import { quilletHost, type HeaderList } from "../host/bridge";
import { base64ToBytes, bytesToBase64 } from "../host/base64";

let nextRequestId = 0;

/**
 * The transport under every API family: the host's confined HTTP facility inside the desktop
 * host, the web view's own fetch elsewhere. Both yield a standard Response; aborting the
 * signal cancels the request either way.
 */
export function apiFetch(url: string, init: RequestInit = {}): Promise<Response> {
  const host = quilletHost();
  return host ? hostFetch(host.bridge, url, init) : fetch(url, init);
}

async function requestBody(body: BodyInit | null | undefined, headers: Headers): Promise<string | null> {
  if (body === undefined || body === null) return null;
  // A FormData (or any other body) turned into bytes and its content type, boundary included.
  const encoded = new Response(body);
  const type = encoded.headers.get("Content-Type");
  if (type && !headers.has("Content-Type")) headers.set("Content-Type", type);
  return bytesToBase64(new Uint8Array(await encoded.arrayBuffer()));
}

const nullBodyStatuses = new Set([101, 204, 205, 304]);

async function hostFetch(
  bridgePromise: Promise<import("../host/bridge").HostBridge>,
  url: string,
  init: RequestInit,
): Promise<Response> {
  const signal = init.signal ?? undefined;
  const abortError = () => new DOMException("The operation was aborted.", "AbortError");
  if (signal?.aborted) throw abortError();

  const headers = new Headers(init.headers);
  const body = await requestBody(init.body, headers);
  const headerList: HeaderList = [];
  headers.forEach((value, name) => headerList.push([name, value]));
  const id = `q${++nextRequestId}`;
  const bridge = await bridgePromise;

  const answer = await new Promise<import("../host/bridge").HostHttpResponse>((resolve, reject) => {
    const onAbort = () => {
      void Promise.resolve(bridge.abort(id)).catch(() => undefined);
      reject(abortError());
    };
    signal?.addEventListener("abort", onAbort, { once: true });
    bridge
      .http({ id, method: init.method ?? "GET", url, headers: headerList, body })
      .then(resolve, (failure: unknown) =>
        // Host failures are plain errors with the host's text: the retry policy leaves them alone.
        reject(new Error(failure instanceof Error ? failure.message : String(failure))),
      )
      .finally(() => signal?.removeEventListener("abort", onAbort));
  });

  const responseBody = nullBodyStatuses.has(answer.status) ? null : base64ToBytes(answer.body);
  return new Response(responseBody, { status: answer.status, headers: answer.headers });
}
