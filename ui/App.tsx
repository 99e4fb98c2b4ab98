import { Suspense } from "react";
import { BrowserRouter, matchPath, Navigate, Route, Routes } from "react-router";
import { QueryClientProvider } from "@tanstack/react-query";
import { I18nProvider } from "./core/i18n/I18nProvider";
import { createQueryClient } from "./core/data/queryClient";
import { AuthProvider, useAuth } from "./core/session/AuthProvider";
import { ErrorBoundary } from "./core/shell/ErrorBoundary";
import { FullPageSpinner } from "./core/components/Spinner";
import { PageFrame } from "./core/shell/PageFrame";
import { RoleGuard } from "./core/shell/RoleGuard";
import { features } from "./core/shell/features";
import { lazyPage } from "./core/shell/lazyPage";
import { enabledPages, PageRegistryContext } from "./core/shell/registry";
import { pageRegistry, publicPages } from "./pageRegistry";
import { ReservationProvider } from "./pages/guests/ReservationProvider";

const LoginPage = lazyPage(() => import("./core/session/LoginPage"));
const Shell = lazyPage(() => import("./core/shell/Shell"));

const registry = enabledPages(pageRegistry, features);

/**
 * The code of the first routed page, fetched alongside the catalogues so that the first screen
 * renders once, without the spinner. Without a session every address but a public one ends on
 * the sign-in page (through the shell for a shell address); with one, it ends in the shell, on
 * the page of the address or on the start page.
 */
export function preloadFirstScreen(pathname: string, signedIn: boolean): Promise<unknown> {
  const publicPage = publicPages.find(({ path }) => matchPath(path, pathname));
  if (publicPage) return publicPage.page.preload();
  if (pathname.startsWith("/login")) return LoginPage.preload();
  const inShell = pathname.startsWith("/dashboard");
  if (!signedIn) return Promise.all([inShell ? Shell.preload() : undefined, LoginPage.preload()]);
  const address = inShell ? pathname : "/dashboard";
  const page = registry.pages.find(({ path }) => matchPath(`/dashboard/${path}`, address))?.page;
  return Promise.all([Shell.preload(), page?.preload()]);
}

/** Any other address (the desktop window opens /index.html): the shell, or straight to sign-in. */
function StartRedirect() {
  const { isAuthenticated } = useAuth();
  return <Navigate to={isAuthenticated ? "/dashboard" : "/login"} replace />;
}

const queryClient = createQueryClient();

// Outermost first: locale, query cache, router, (assistant conversation provider),
// session (with its session-expired listener), root error boundary around the routes.
export function App() {
  return (
    <I18nProvider>
      <QueryClientProvider client={queryClient}>
        <BrowserRouter>
          {/* The assistant's conversation provider goes here, between the router and the session. */}
          <AuthProvider>
            <PageRegistryContext value={registry}>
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
                    {publicPages.map(({ path, page: Page }) => (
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
                    <Route
                      path="/dashboard"
                      element={
                        <ReservationProvider>
                          <Shell />
                        </ReservationProvider>
                      }
                    >
                      {registry.pages.map(({ path, page: Page, roles, redirect }) => {
                        const element = redirect ? (
                          <Navigate to={redirect} replace />
                        ) : Page ? (
                          <PageFrame>
                            {roles ? (
                              <RoleGuard roles={roles}>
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
                    <Route path="*" element={<StartRedirect />} />
                  </Routes>
                </Suspense>
              </ErrorBoundary>
            </PageRegistryContext>
          </AuthProvider>
        </BrowserRouter>
      </QueryClientProvider>
    </I18nProvider>
  );
}
