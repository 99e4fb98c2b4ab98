#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QMainWindow;
class QWebEnginePage;

namespace quillet::host {

// Screenshot and test scripts, driven by the interface's readiness signal.
// Only the command line configures it; nothing in the page can.
//  - The Nth --eval-after-ready script runs after the Nth ready; its result
//    (awaited) is printed as `eval N: <json>` on stdout.
//  - --screenshot writes the window 200 ms after the ready on which the last
//    script ran (the first ready without scripts), then the program exits 0.
//  - Without that ready 20 s after the page loaded: PNG anyway, reason on
//    stderr, exit status 3.
class Automation : public QObject {
  Q_OBJECT
 public:
  Automation(QMainWindow* window, QWebEnginePage* page, QString screenshot_path,
             QStringList scripts, QObject* parent = nullptr);
  bool active() const { return !screenshot_path_.isEmpty() || !scripts_.isEmpty(); }
  void on_ready(const QString& route);
  void on_load_finished();

 private:
  void run_script(int index);
  void poll_result(int index);
  void finish_if_done();
  void give_up();
  bool write_screenshot();

  QMainWindow* window_;
  QWebEnginePage* page_;
  QString screenshot_path_;
  QStringList scripts_;
  int readies_ = 0;
  bool screenshot_done_ = false;
  bool last_result_done_ = false;
  QTimer deadline_;
};

}  // namespace quillet::host
