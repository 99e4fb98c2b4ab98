import { ImageOff } from "lucide-react";
import { useEffect, useState } from "react";
import { fetchReportMedia } from "../reportsApi";

/** A picture from the service's storage, fetched with the session's token and shown from memory. */
export function useReportMedia(url: string | undefined): { src?: string; failed: boolean } {
  const [state, setState] = useState<{ src?: string; failed: boolean }>({ failed: false });
  useEffect(() => {
    if (!url) return;
    let address: string | undefined;
    let live = true;
    setState({ failed: false });
    fetchReportMedia(url).then(
      (blob) => {
        address = URL.createObjectURL(blob);
        if (live) setState({ src: address, failed: false });
        else URL.revokeObjectURL(address);
      },
      () => live && setState({ failed: true }),
    );
    return () => {
      live = false;
      if (address) URL.revokeObjectURL(address);
    };
  }, [url]);
  return state;
}

interface Props {
  url: string;
  alt: string;
  className: string;
  onOpen?: (src: string) => void;
}

export function ReportMedia({ url, alt, className, onOpen }: Props) {
  const { src, failed } = useReportMedia(url);
  if (!src) {
    return (
      <span
        className={`${className} flex items-center justify-center bg-[var(--status-neutral-bg)] text-[var(--text-muted)] ${failed ? "" : "animate-pulse"}`}
        aria-label={alt}
        role="img"
      >
        {failed && <ImageOff size={18} />}
      </span>
    );
  }
  const image = <img src={src} alt={alt} className={`${className} object-cover`} />;
  return onOpen ? (
    <button type="button" onClick={() => onOpen(src)} className="shrink-0">
      {image}
    </button>
  ) : (
    image
  );
}

/** The picture full-size over a dark backdrop; a click anywhere but the picture closes it. */
export function Lightbox({ src, alt, onClose }: { src: string; alt: string; onClose: () => void }) {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => event.key === "Escape" && onClose();
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [onClose]);
  return (
    <div
      className="fixed inset-0 z-50 flex items-center justify-center bg-black/80 p-6"
      onClick={onClose}
      data-testid="report-lightbox"
    >
      <img src={src} alt={alt} className="max-h-full max-w-full" onClick={(event) => event.stopPropagation()} />
    </div>
  );
}
