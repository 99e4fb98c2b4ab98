import { quilletHost, type HostFileFilter } from "../host/bridge";
import { bytesToBase64 } from "../host/base64";

export const excelFilter: HostFileFilter = { name: "Excel", extensions: ["xlsx"] };

/**
 * Saves a file the user asked for; returns whether it was saved. The host refuses downloads
 * the web view starts on its own, so inside it the native save dialog and file write are used.
 */
export async function saveBlob(blob: Blob, fileName: string, filters: HostFileFilter[] = []): Promise<boolean> {
  const host = quilletHost();
  if (host) {
    const bridge = await host.bridge;
    const handle = await bridge.saveDialog({ title: fileName, defaultName: fileName, filters });
    if (handle === null) return false;
    await bridge.writeFile(handle, bytesToBase64(new Uint8Array(await blob.arrayBuffer())));
    return true;
  }
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10_000);
  return true;
}
