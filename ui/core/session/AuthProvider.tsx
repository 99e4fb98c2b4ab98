import { createContext, use, useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import { useNavigate } from "react-router";
import { useQueryClient } from "@tanstack/react-query";
import { SESSION_EXPIRED_EVENT } from "../api/sessionExpiry";
import { useI18n } from "../i18n/I18nProvider";
import { requestLogin } from "./login";
import { clearStoredSession, readStartupSession, storeSession, type SessionState } from "./storedSession";
import { telemetry } from "./telemetry";
import type { StaffSession } from "./types";

export interface AuthValue {
  staff: StaffSession | null;
  token: string | null;
  venueCode: string | null;
  isAuthenticated: boolean;
  isOwner: boolean;
  login: (venueCode: string, pin: string, staffId?: string) => Promise<void>;
  switchVenue: (venueCode: string, pin: string) => Promise<void>;
  logout: () => void;
}

const AuthContext = createContext<AuthValue | null>(null);

export function AuthProvider({ children }: { children: ReactNode }) {
  const [session, setSession] = useState<SessionState>(() => readStartupSession());
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const { t } = useI18n();

  const login = useCallback(
    async (venueCode: string, pin: string, staffId?: string) => {
      const answer = await requestLogin(venueCode, pin, staffId, t);
      queryClient.clear();
      storeSession(answer.access_token, answer.staff, answer.venueCode);
      setSession({ token: answer.access_token, staff: answer.staff, venueCode: answer.venueCode });
      telemetry.identify(answer.staff, answer.venueCode);
      navigate("/dashboard", { replace: true });
    },
    [navigate, queryClient, t],
  );

  const switchVenue = useCallback((venueCode: string, pin: string) => login(venueCode, pin), [login]);

  const logout = useCallback(() => {
    clearStoredSession();
    queryClient.clear();
    setSession((s) => ({ ...s, token: null, staff: null }));
    telemetry.reset();
    navigate("/login", { replace: true });
  }, [navigate, queryClient]);

  // Every API family's 401 ends the session through this one event.
  useEffect(() => {
    window.addEventListener(SESSION_EXPIRED_EVENT, logout);
    return () => window.removeEventListener(SESSION_EXPIRED_EVENT, logout);
  }, [logout]);

  const value = useMemo<AuthValue>(
    () => ({
      staff: session.staff,
      token: session.token,
      venueCode: session.venueCode,
      isAuthenticated: Boolean(session.token && session.staff),
      isOwner: session.staff?.role === "owner",
      login,
      switchVenue,
      logout,
    }),
    [session, login, switchVenue, logout],
  );

  return <AuthContext value={value}>{children}</AuthContext>;
}

export function useAuth(): AuthValue {
  const value = use(AuthContext);
  if (!value) throw new Error("useAuth must be used inside AuthProvider");
  return value;
}
