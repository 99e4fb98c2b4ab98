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

  constructor(status: number, message: string) {
    super(message);
    this.name = "AuthError";
    this.status = status;
  }
}
