import { useEffect, useRef, useState } from "react";

/**
 * A figure that counts up from 0 over 0.8 s the first time it has a value, easing out; later
 * values (another month, new data) show at once. Reduced motion shows every value at once.
 */
export function useCountUp(value: number): number {
  const counted = useRef(false);
  const [shown, setShown] = useState(value);
  useEffect(() => {
    const still = window.matchMedia?.("(prefers-reduced-motion: reduce)").matches;
    if (counted.current || value === 0 || still) {
      if (value !== 0) counted.current = true;
      setShown(value);
      return;
    }
    counted.current = true;
    const start = performance.now();
    let frame = 0;
    const step = (now: number) => {
      const progress = Math.min(1, (now - start) / 800);
      setShown(value * (1 - (1 - progress) ** 3));
      if (progress < 1) frame = requestAnimationFrame(step);
    };
    frame = requestAnimationFrame(step);
    return () => cancelAnimationFrame(frame);
  }, [value]);
  return shown;
}
