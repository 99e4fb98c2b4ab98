import { useEffect, useRef } from "react";

interface Props {
  message: string;
  onHide: () => void;
  duration?: number;
}

export function Toast({ message, onHide, duration = 2400 }: Props) {
  const hide = useRef(onHide);
  hide.current = onHide;
  useEffect(() => {
    const timer = setTimeout(() => hide.current(), duration);
    return () => clearTimeout(timer);
  }, [duration, message]);
  return (
    <div
      role="status"
      className="animate-toast-in fixed bottom-20 left-1/2 z-50 rounded-full bg-[#1A1A2E] px-5 py-2.5 text-sm text-white shadow-[var(--shadow-lg)]"
    >
      {message}
    </div>
  );
}
