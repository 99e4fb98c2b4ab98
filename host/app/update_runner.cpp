/*
 * Runs the update check on a worker thread and brings its user-facing effects back to the GUI
 * thread. start builds the fetcher, the installer and the callbacks the updater expects, then
 * calls run_update_task. ask_restart shows a non-modal question through a queued call and blocks
 * the worker on a promise, while restart queues request_restart_. The stop token, requested by the
 * destructor, cancels transfers and ends the wait for an answer.
 */
#include "update_runner.hpp"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <future>

#include "update_manifest.hpp"
#include "updater.hpp"
#include "version.hpp"

Q_LOGGING_CATEGORY(app_lib, "app_lib")

namespace quillet::host {

UpdateRunner::UpdateRunner(HostSettings settings, std::string executable_path,
                           QWidget* dialog_parent, std::function<void()> request_restart,
                           QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      executable_path_(std::move(executable_path)),
      dialog_parent_(dialog_parent),
      request_restart_(std::move(request_restart)) {}

UpdateRunner::~UpdateRunner() {
  // Requesting stop before joining ends any transfer or dialog wait first, and joining in the body
  // keeps every member the thread reads alive until the thread is done.
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
}

void UpdateRunner::start() {
  thread_ = std::jthread([this](std::stop_token stop) {
    // 512u << 20 caps a response body at 512 MiB (536,870,912 bytes); the cancel check aborts
    // transfers once stop is requested.
    CurlFetcher fetcher("quillet-desktop/" + std::string(kHostVersion), 512u << 20,
                        [stop] { return stop.stop_requested(); });
    ExecutableInstaller installer(executable_path_);
    UpdateEnvironment env;
    env.settings = settings_;
    env.running_version = std::string(kHostVersion);
    env.platform = std::string(current_platform());
    env.fetcher = &fetcher;
    // With an empty executable path no installer is passed, only null.
    env.installer = executable_path_.empty() ? nullptr : &installer;
    env.log_warning = [](const std::string& line) {
      qCWarning(app_lib).noquote() << QString::fromStdString(line);
    };
    env.ask_restart = [this, stop](const std::string& version) {
      return ask_restart(version, stop);
    };
    // This callback runs on the worker, so request_restart_ is queued onto this object's thread.
    env.restart = [this] {
      QMetaObject::invokeMethod(
          this, [this] { request_restart_(); }, Qt::QueuedConnection);
    };
    run_update_task(env, std::chrono::seconds(5), stop);
  });
}

bool UpdateRunner::ask_restart(const std::string& version, std::stop_token stop) {
  // The promise is shared by the worker and the dialog's handler, so it lives as long as whichever
  // side needs it last.
  auto answer = std::make_shared<std::promise<bool>>();
  auto future = answer->get_future();
  QMetaObject::invokeMethod(
      this,
      [this, answer, text = QString::fromStdString(version)] {
        auto* box = new QMessageBox(dialog_parent_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);  // the window stays usable meanwhile
        box->setWindowTitle("Update bereit");
        box->setText(
            QString("Version %1 wurde installiert. Quillet Desktop jetzt neu starten?").arg(text));
        QPushButton* restart = box->addButton("Neu starten", QMessageBox::AcceptRole);
        box->addButton("Später", QMessageBox::RejectRole);
        box->setDefaultButton(restart);
        // Only the restart button counts as yes; the other button or closing the box answers no.
        connect(box, &QMessageBox::finished, box, [box, restart, answer](int) {
          answer->set_value(box->clickedButton() == restart);
        });
        box->show();
      },
      Qt::QueuedConnection);
  // Waiting in 100 ms steps lets a stop request end the wait while the box is still open, and then
  // the answer is no.
  while (future.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
    if (stop.stop_requested()) return false;
  return future.get();
}

}  // namespace quillet::host
