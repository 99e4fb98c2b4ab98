import { useEffect, useState } from "react";
import { useVenueZone } from "../../../core/data/useVenueZone";
import { wallTimeAt } from "../../../core/format/zonedTime";
import { wallMinutes } from "./liveStatus";

/** The venue's day and wall-clock minute, moving on every half minute. */
export function useVenueNow(): { today: string; minute: number } {
  const zone = useVenueZone();
  const [instant, setInstant] = useState(() => new Date());
  useEffect(() => {
    const timer = setInterval(() => setInstant(new Date()), 30_000);
    return () => clearInterval(timer);
  }, []);
  const wall = wallTimeAt(instant, zone);
  return { today: wall.day, minute: wallMinutes(`${wall.day}T${wall.time}`) ?? 0 };
}
