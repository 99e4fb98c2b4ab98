/*
 * Hosts the embedded interface in one main window. GuardedPage keeps every frame on the app host
 * of the own scheme, denies all feature permissions, refuses new windows and can echo console
 * messages to stderr. After the first main-frame document has loaded, it cancels each further
 * main-frame navigation and replays it as a cache-bypassing reload through reload_uncached.
 * MainWindow places the page in its view, fixes the page settings and turns the view's print
 * requests into one print dialog and one print job at a time.
 */
#include "main_window.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cstdio>

#include "scheme_handler.hpp"

namespace quillet::host {

GuardedPage::GuardedPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
  // Every permission request is refused at once, without asking the user.
  connect(this, &QWebEnginePage::featurePermissionRequested, this,
          [this](const QUrl& origin, Feature feature) {
            setFeaturePermission(origin, feature, PermissionDeniedByUser);
          });
}

bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool is_main_frame) {
  // Any other scheme or host is refused, in subframes as well as in the main frame.
  if (url.scheme() != kScheme || url.host() != kAppHost) return false;
  // Subframes on the own host load directly; only main-frame documents go through the cache
  // workaround below.
  if (!is_main_frame) return true;
  // The flag pair lets through the first document and the one reload that reload_uncached started;
  // clearing reloading_uncached_ makes the next navigation be deferred again.
  if (!has_document_ || reloading_uncached_) {
    has_document_ = true;
    reloading_uncached_ = false;
    return true;
  }
  // Qt 6.4 can stall a later document of the own scheme forever when the
  // engine takes its style sheet and modules from its memory cache (the first
  // document of a fresh page always loads). Every later document is therefore
  // loaded past that cache, at the address the page asked for.
  QTimer::singleShot(0, this, [this, url] { reload_uncached(url); });
  // The navigation is cancelled here and replayed from a zero-delay timer, so the reload starts
  // outside this navigation callback.
  return false;
}

void GuardedPage::reload_uncached(const QUrl& url) {
  reloading_uncached_ = true;
  // For the same address a plain cache-bypassing reload is enough.
  if (url == this->url()) return triggerAction(ReloadAndBypassCache);
  const QString target =
      QString::fromUtf8(QJsonDocument(QJsonArray{url.toString()}).toJson(QJsonDocument::Compact));
  // The shown address changes without a navigation, and the reload is triggered only after the
  // script has run, so it reloads the new address.
  runJavaScript("history.replaceState(null, '', " + target + "[0])",
                [this](const QVariant&) { triggerAction(ReloadAndBypassCache); });
}

QWebEnginePage* GuardedPage::createWindow(WebWindowType) {
  // Returning null makes the engine drop every request for a new window or tab.
  return nullptr;
}

void GuardedPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message,
                                           int line, const QString& source) {
  if (console_echo_)
    std::fprintf(stderr, "console: %s (%s:%d)\n", qPrintable(message), qPrintable(source), line);
}

MainWindow::MainWindow(QWebEngineProfile* profile)
    : page_(nullptr), view_(new QWebEngineView(this)) {
  setObjectName("main");
  setWindowTitle("Quillet");
  // The page is a child of the view, so it is destroyed together with the view.
  page_ = new GuardedPage(profile, view_);
  view_->setPage(page_);
  auto* settings = page_->settings();
  settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
  setCentralWidget(view_);
  connect(view_, &QWebEngineView::printRequested, this, &MainWindow::print_page);
}

MainWindow::~MainWindow() = default;

void MainWindow::centre_on_screen() {
  const int menu_height = menuBar()->sizeHint().height();
  // The menu bar's height is added so the content area below it, not the whole window, is at least
  // 1024×700 and starts at 1440×900.
  setMinimumSize(1024, 700 + menu_height);
  resize(1440, 900 + menu_height);
  // Resizing first makes rect() reflect the new size, so the window's centre lands on the centre
  // of the screen's available area.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void MainWindow::print_page() {
  // printer_ doubles as the busy flag: it is set for the whole job and cleared when the job ends
  // or the dialog is cancelled.
  if (printer_) return;  // one print at a time
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer_.get(), this);
  if (dialog.exec() != QDialog::Accepted) {
    printer_.reset();
    return;
  }
  // The printer must stay alive until the engine reports the job finished; the single-shot
  // connection releases it then and disconnects itself.
  connect(
      view_, &QWebEngineView::printFinished, this, [this](bool) { printer_.reset(); },
      Qt::SingleShotConnection);
  view_->print(printer_.get());
}

}  // namespace quillet::host
