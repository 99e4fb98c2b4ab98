#pragma once
#include <QMainWindow>
#include <QWebEnginePage>
#include <memory>

class QPrinter;
class QWebEngineProfile;
class QWebEngineView;

namespace quillet::host {

// Shows only the embedded interface: navigation stays on the own scheme and
// no second window is ever created.
class GuardedPage : public QWebEnginePage {
  Q_OBJECT
 public:
  explicit GuardedPage(QWebEngineProfile* profile, QObject* parent = nullptr);
  // Test runs print the page's console on stderr, so a failure explains itself.
  void set_console_echo(bool on) { console_echo_ = on; }

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int line, const QString& source) override;
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  void reload_uncached(const QUrl& url);

  bool console_echo_ = false;
  bool has_document_ = false;
  bool reloading_uncached_ = false;
};

// The one window, `main`: title "Quillet", 1440×900 inside, at least 1024×700.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWebEngineProfile* profile);
  ~MainWindow() override;

  QWebEngineView* view() const { return view_; }
  GuardedPage* page() const { return page_; }
  void centre_on_screen();

 private:
  void print_page();

  GuardedPage* page_;
  QWebEngineView* view_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace quillet::host
