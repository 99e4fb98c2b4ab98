import { useCallback, useEffect, useMemo, useState } from "react";
import { Navigate, Outlet, useLocation } from "react-router";
import { useI18n } from "../i18n/I18nProvider";
import { useAuth } from "../session/AuthProvider";
import { useVenueSettings } from "../data/sharedQueries";
import { venueDisplayName } from "../data/normalisers";
import { VenueSwitcherDialog } from "../session/VenueSwitcherDialog";
import { BottomBar } from "./BottomBar";
import { CommandPalette } from "./CommandPalette";
import { Header } from "./Header";
import { Sidebar } from "./Sidebar";
import { PageActionsProvider } from "./pageActions";
import { matchesShortcut, paletteShortcut } from "./shortcuts";
import { CommandPaletteContext } from "./useCommandPalette";

/** The frame around every signed-in page. */
export default function Shell() {
  const { t } = useI18n();
  const { isAuthenticated } = useAuth();
  const { pathname } = useLocation();
  const [palette, setPalette] = useState(false);
  const [switcher, setSwitcher] = useState(false);
  // The shell stays quiet when the venue cannot be read: the name falls back.
  const venue = useVenueSettings();
  const rawName = typeof venue.data?.venue_name === "string" ? venue.data.venue_name.trim() : "";

  const control = useMemo(() => ({ open: () => setPalette(true), toggle: () => setPalette((p) => !p) }), []);

  const onKey = useCallback(
    (event: KeyboardEvent) => {
      if (matchesShortcut(event, paletteShortcut)) {
        event.preventDefault();
        control.toggle();
      }
    },
    [control],
  );
  useEffect(() => {
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [onKey]);

  if (!isAuthenticated) return <Navigate to="/login" replace />;

  const fullBleed = pathname === "/dashboard/quib";
  return (
    <CommandPaletteContext value={control}>
      <PageActionsProvider>
        <div className="flex h-full">
          <Sidebar venueName={venueDisplayName(venue.data, t("sidebar.venueFallback"))} onOpenPalette={control.open} />
          <div className="flex min-w-0 flex-1 flex-col">
            <Header venueName={rawName || undefined} onSwitchVenue={() => setSwitcher(true)} />
            <main className={`flex-1 overflow-y-auto pb-14 md:pb-0 ${fullBleed ? "" : "p-4 md:p-6"}`}>
              <Outlet />
            </main>
          </div>
        </div>
      </PageActionsProvider>
      <BottomBar />
      {palette && <CommandPalette onClose={() => setPalette(false)} />}
      {switcher && <VenueSwitcherDialog venueName={rawName} onClose={() => setSwitcher(false)} />}
    </CommandPaletteContext>
  );
}
