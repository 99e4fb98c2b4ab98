import { useMemo } from "react";
import type { VenueClock } from "../format/venueClock";
import { isKnownZone } from "../format/zonedTime";
import { useI18n } from "../i18n/I18nProvider";
import { useVenueSettings } from "./sharedQueries";

/** The zone a venue has until it says otherwise: the service's default for a new venue. */
export const defaultVenueZone = "Europe/Berlin";

/**
 * The zone the venue keeps its wall clock in, as `/venue` names it. Clock times are read and
 * written in it, never in the computer's zone; while the venue is unread, or names a zone this
 * browser does not know, the service's default stands in.
 */
export function useVenueZone(): string {
  const zone = useVenueSettings().data?.timezone;
  return isKnownZone(zone) ? zone : defaultVenueZone;
}

/** The venue's clock in the interface's language, for showing moments the service sent. */
export function useVenueClock(): VenueClock {
  const { locale } = useI18n();
  const zone = useVenueZone();
  return useMemo(() => ({ zone, locale }), [zone, locale]);
}
