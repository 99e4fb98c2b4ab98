import { lazy, Suspense } from "react";
import { BrowserRouter, Navigate, Route, Routes } from "react-router";
import { QueryClientProvider } from "@tanstack/react-query";
import { I18nProvider } from "./core/i18n/I18nProvider";
import { createQueryClient } from "./core/data/queryClient";
import { AuthProvider } from "./core/session/AuthProvider";
import { ErrorBoundary } from "./core/shell/ErrorBoundary";
import { FullPageSpinner } from "./core/components/Spinner";
import { PageFrame } from "./core/shell/PageFrame";
import { RoleGuard } from "./core/shell/RoleGuard";
import { features } from "./core/shell/features";
import { dashboardRoutes, publicRoutes } from "./core/shell/routes";

const loadLoginPage = () => import("./core/session/LoginPage");
const loadShell = () => import("./core/shell/Shell");
const LoginPage = lazy(loadLoginPage);
const Shell = lazy(loadShell);

// Start fetching the first screen's code now, alongside the catalogues, instead of after them.
if (location.pathname.startsWith("/dashboard")) void loadShell();
else if (location.pathname.startsWith("/login")) void loadLoginPage();

const queryClient = createQueryClient();

const existing = dashboardRoutes.filter((r) => !r.feature || features[r.feature]);

// Outermost first: locale, query cache, router, (assistant conversation provider),
// session (with its session-expired listener), root error boundary around the routes.
export function App() {
  return (
    <I18nProvider>
      <QueryClientProvider client={queryClient}>
        <BrowserRouter>
          {/* The assistant's conversation provider goes here, between the router and the session. */}
          <AuthProvider>
            <ErrorBoundary boundary="root">
              <Suspense fallback={<FullPageSpinner />}>
                <Routes>
                  <Route
                    path="/login"
                    element={
                      <PageFrame>
                        <LoginPage />
                      </PageFrame>
                    }
                  />
                  {publicRoutes.map(({ path, page: Page }) => (
                    <Route
                      key={path}
                      path={path}
                      element={
                        <PageFrame>
                          <Page />
                        </PageFrame>
                      }
                    />
                  ))}
                  {/* The reservation context wraps this route, so its selection survives between reservation pages. */}
                  <Route path="/dashboard" element={<Shell />}>
                    {existing.map(({ path, page: Page, guard, redirect }) => {
                      const element = redirect ? (
                        <Navigate to={redirect} replace />
                      ) : Page ? (
                        <PageFrame>
                          {guard ? (
                            <RoleGuard>
                              <Page />
                            </RoleGuard>
                          ) : (
                            <Page />
                          )}
                        </PageFrame>
                      ) : null;
                      return path === "" ? (
                        <Route key="index" index element={element} />
                      ) : (
                        <Route key={path} path={path} element={element} />
                      );
                    })}
                  </Route>
                  <Route path="*" element={<Navigate to="/dashboard" replace />} />
                </Routes>
              </Suspense>
            </ErrorBoundary>
          </AuthProvider>
        </BrowserRouter>
      </QueryClientProvider>
    </I18nProvider>
  );
}
