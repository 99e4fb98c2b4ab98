export interface StaffSession {
  id: string;
  display_name: string;
  role: string;
  venue_id: string;
  [field: string]: unknown;
}

export interface LoginAnswer {
  access_token: string;
  staff: StaffSession;
}

export class AuthError extends Error {
  readonly status: number;
  /** Seconds to wait before the next attempt, when the service said (after too many attempts). */
  readonly retryAfter: number | undefined;

  constructor(status: number, message: string, retryAfter?: number) {
    super(message);
    this.name = "AuthError";
    this.status = status;
    this.retryAfter = retryAfter;
  }
}
