import { Suspense, useEffect, type ReactNode } from "react";
import { useLocation } from "react-router";
import { FullPageSpinner } from "../components/Spinner";
import { signalReady } from "../host/readiness";
import { ErrorBoundary } from "./ErrorBoundary";

// Mounted beside the page inside the same Suspense boundary, so it commits only once the
// page's code has loaded and the page itself shows — never for the spinner.
function ReadyOnMount() {
  useEffect(signalReady, []);
  return null;
}

/** A routed page: loaded on first use behind the spinner, with its own error boundary. */
export function PageFrame({ children }: { children: ReactNode }) {
  const { pathname } = useLocation();
  return (
    <ErrorBoundary boundary="page" key={pathname}>
      <Suspense fallback={<FullPageSpinner />}>
        {children}
        <ReadyOnMount />
      </Suspense>
    </ErrorBoundary>
  );
}
