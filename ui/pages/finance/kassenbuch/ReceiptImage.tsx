import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";
import { apiBlob } from "../../../core/api/client";

const servicePrefix = "/api/v1/sv";

/**
 * A receipt photo the service keeps behind sign-in: fetched with the session like every other
 * request (inside the desktop window through the host), then shown from memory.
 */
export function ReceiptImage({ url, className, alt }: { url: string; className: string; alt: string }) {
  const path = url.startsWith(servicePrefix) ? url.slice(servicePrefix.length) : null;
  const image = useQuery({
    queryKey: ["finance-image", url],
    queryFn: async () => (await apiBlob(path ?? "")).blob,
    enabled: path !== null,
    staleTime: Infinity,
  });
  const source = useMemo(
    () => (image.data ? URL.createObjectURL(image.data) : path === null ? url : null),
    [image.data, path, url],
  );
  useEffect(
    () => () => {
      if (source?.startsWith("blob:")) URL.revokeObjectURL(source);
    },
    [source],
  );
  return source ? (
    <img src={source} alt={alt} className={className} />
  ) : (
    <span className={`${className} inline-block bg-[var(--bg-card-hover)]`} />
  );
}
