/*
 * Runs screenshots and test scripts, paced by the page's readiness reports. on_load_finished arms
 * a 20 s deadline. Each on_ready counts one ready, runs the script with that index and, on the
 * final ready, schedules the screenshot. Script results are fetched by polling a window variable
 * that the wrapped script fills. finish_if_done exits 0 once both the screenshot and the last
 * result are done; give_up exits 3 if the deadline fires first.
 */
#include "automation.hpp"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QMainWindow>
#include <QWebEnginePage>
#include <cstdio>
#include <ctime>

namespace quillet::host {
namespace {

constexpr int kReadyTimeoutMs = 20000;
constexpr int kScreenshotDelayMs = 200;

// Milliseconds since this process started, from the kernel's own record.
long long ms_since_process_start() {
  // In /proc/self/stat the start time is field 22, counted in clock ticks since boot, so it is
  // compared with CLOCK_BOOTTIME. An unreadable or short file gives -1.
  QFile stat("/proc/self/stat");
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  // Splitting starts after the last ')' plus its space, because the command name may itself
  // contain spaces or parentheses; index 0 is then field 3, so index 19 is field 22.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 20) return -1;
  const double start_s = fields[19].toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<long long>((now.tv_sec + now.tv_nsec / 1e9 - start_s) * 1000);
}

}  // namespace

Automation::Automation(QMainWindow* window, QWebEnginePage* page, QString screenshot_path,
                       QStringList scripts, QObject* parent)
    : QObject(parent),
      window_(window),
      page_(page),
      screenshot_path_(std::move(screenshot_path)),
      scripts_(std::move(scripts)) {
  // A task with nothing to do starts out done, so finish_if_done waits only on the other one.
  last_result_done_ = scripts_.isEmpty();
  screenshot_done_ = screenshot_path_.isEmpty();
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, &Automation::give_up);
}

void Automation::on_load_finished() {
  // The deadline is armed only before the first ready; a reload after that does not restart it.
  if (active() && !deadline_.isActive() && readies_ == 0) deadline_.start(kReadyTimeoutMs);
}

void Automation::on_ready(const QString& route) {
  if (!active()) return;
  ++readies_;
  std::fprintf(stderr, "quillet-desktop: ready %s %lld ms after process start\n", qPrintable(route),
               ms_since_process_start());
  // For example, three scripts make the third ready final; with no scripts the first ready is
  // final.
  const int final_ready = std::max<int>(1, static_cast<int>(scripts_.size()));
  // Readies beyond the number of scripts run nothing.
  if (readies_ <= scripts_.size()) run_script(readies_ - 1);
  if (readies_ == final_ready) {
    deadline_.start(kReadyTimeoutMs);  // now only waiting for the result
    if (!screenshot_done_) {
      QTimer::singleShot(kScreenshotDelayMs, this, [this] {
        // A failed write ends the event loop with status 1.
        if (!write_screenshot()) QCoreApplication::exit(1);
        screenshot_done_ = true;
        finish_if_done();
      });
    }
  }
}

void Automation::run_script(int index) {
  const QString var = QString("__quilletEval%1").arg(index);
  // The script text becomes the body of an async function, so it must use return to give a value.
  // An undefined result is stored as null, and the newline keeps a trailing line comment from
  // swallowing the closing brackets.
  const QString wrapped = QString(
                              "(function(){ window.%1 = undefined;"
                              " Promise.resolve().then(async function(){ %2\n })"
                              ".then(function(v){ window.%1 = JSON.stringify({ok: true, value: v "
                              "=== undefined ? null : v}); },"
                              " function(e){ window.%1 = JSON.stringify({ok: false, error: "
                              "String(e && e.message || e)}); }); })();")
                              .arg(var, scripts_[index]);
  page_->runJavaScript(wrapped);
  poll_result(index);
}

void Automation::poll_result(int index) {
  const QString var = QString("__quilletEval%1").arg(index);
  page_->runJavaScript("window." + var + " === undefined ? null : window." + var,
                       [this, index](const QVariant& v) {
                         if (v.isNull() || !v.isValid()) {
                           // Polling repeats every 50 ms only for the last script, or while no
                           // later ready has come. For example, with three scripts, script 0 stops
                           // polling once the second ready arrives, and its result is then never
                           // printed.
                           if (index == scripts_.size() - 1 || readies_ == index + 1)
                             QTimer::singleShot(50, this, [this, index] { poll_result(index); });
                           return;
                         }
                         std::printf("eval %d: %s\n", index + 1, qPrintable(v.toString()));
                         std::fflush(stdout);
                         // Only the last script's result counts towards finishing.
                         if (index == scripts_.size() - 1) {
                           last_result_done_ = true;
                           finish_if_done();
                         }
                       });
}

void Automation::finish_if_done() {
  if (screenshot_done_ && last_result_done_) {
    deadline_.stop();
    QCoreApplication::exit(0);
  }
}

void Automation::give_up() {
  const int final_ready = std::max<int>(1, static_cast<int>(scripts_.size()));
  // The message tells whether readiness or the last result was missing.
  if (readies_ < final_ready)
    std::fprintf(stderr,
                 "quillet-desktop: the interface did not signal readiness within %d s (%d of %d)\n",
                 kReadyTimeoutMs / 1000, readies_, final_ready);
  else
    std::fprintf(stderr,
                 "quillet-desktop: the last --eval-after-ready script gave no result within %d s\n",
                 kReadyTimeoutMs / 1000);
  // The screenshot is attempted even when the interface never became ready.
  if (!screenshot_path_.isEmpty()) write_screenshot();
  QCoreApplication::exit(3);
}

bool Automation::write_screenshot() {
  if (window_->grab().save(screenshot_path_, "PNG")) return true;
  std::fprintf(stderr, "quillet-desktop: could not write %s\n", qPrintable(screenshot_path_));
  return false;
}

}  // namespace quillet::host
