import type { StaffSession } from "./types";

/**
 * Error reporting and product analytics. Both know who is signed in, so that a report can name
 * the user; neither has a destination unless one is configured, and without one nothing leaves
 * the device.
 */
export interface ReportedUser {
  id: string;
  username: string;
  data: Record<string, string>;
}

export interface TelemetryDestination {
  reportError(error: unknown, extra: Record<string, string>, user: ReportedUser | null): void;
}

let destination: TelemetryDestination | null = null;
let reportedUser: ReportedUser | null = null;
let analyticsIdentity: Record<string, string> | null = null;

export const telemetry = {
  configure(next: TelemetryDestination | null): void {
    destination = next;
  },
  identify(staff: StaffSession, venueCode: string): void {
    reportedUser = {
      id: staff.id,
      username: staff.display_name,
      data: { role: staff.role, venue_id: staff.venue_id },
    };
    analyticsIdentity = {
      id: staff.id,
      name: staff.display_name,
      role: staff.role,
      venue_id: staff.venue_id,
      venue_code: venueCode,
    };
  },
  reset(): void {
    reportedUser = null;
    analyticsIdentity = null;
  },
  captureError(error: unknown, extra: Record<string, string>): void {
    destination?.reportError(error, extra, reportedUser);
  },
  current(): { user: ReportedUser | null; analytics: Record<string, string> | null } {
    return { user: reportedUser, analytics: analyticsIdentity };
  },
};
