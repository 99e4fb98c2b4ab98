#include "main_window.hpp"

#include <QMenuBar>
#include <cstdio>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "scheme_handler.hpp"

namespace quillet::host {

GuardedPage::GuardedPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
  connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
    setFeaturePermission(origin, feature, PermissionDeniedByUser);
  });
}

bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool main) {
  std::fprintf(stderr, "NAV %s type=%d main=%d\n", qPrintable(url.toString()), int(type), int(main));
  return url.scheme() == kScheme && url.host() == kAppHost;
}

QWebEnginePage* GuardedPage::createWindow(WebWindowType) { return nullptr; }

void GuardedPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                           const QString& source) {
  if (console_echo_) std::fprintf(stderr, "console: %s (%s:%d)\n", qPrintable(message), qPrintable(source), line);
}

MainWindow::MainWindow(QWebEngineProfile* profile) : page_(nullptr), view_(new QWebEngineView(this)) {
  setObjectName("main");
  setWindowTitle("Quillet");
  page_ = new GuardedPage(profile, view_);
  view_->setPage(page_);
  auto* settings = page_->settings();
  settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  setCentralWidget(view_);
  connect(view_, &QWebEngineView::printRequested, this, &MainWindow::print_page);
}

MainWindow::~MainWindow() = default;

void MainWindow::centre_on_screen() {
  const int menu_height = menuBar()->sizeHint().height();
  setMinimumSize(1024, 700 + menu_height);
  resize(1440, 900 + menu_height);
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void MainWindow::print_page() {
  if (printer_) return;  // one print at a time
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer_.get(), this);
  if (dialog.exec() != QDialog::Accepted) {
    printer_.reset();
    return;
  }
  connect(view_, &QWebEngineView::printFinished, this, [this](bool) { printer_.reset(); },
          Qt::SingleShotConnection);
  view_->print(printer_.get());
}

}  // namespace quillet::host
