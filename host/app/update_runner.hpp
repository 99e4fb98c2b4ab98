#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <thread>

#include "settings.hpp"

class QWidget;

namespace quillet::host {

// Runs the update check on its own thread, 5 s after start. The thread only
// reaches the window through queued calls (dialog, restart); quitting stops
// and joins it.
class UpdateRunner : public QObject {
  Q_OBJECT
 public:
  UpdateRunner(HostSettings settings, std::string executable_path, QWidget* dialog_parent,
               std::function<void()> request_restart, QObject* parent = nullptr);
  ~UpdateRunner() override;
  void start();

 private:
  bool ask_restart(const std::string& version, std::stop_token stop);

  HostSettings settings_;
  std::string executable_path_;
  QPointer<QWidget> dialog_parent_;
  std::function<void()> request_restart_;
  std::jthread thread_;
};

}  // namespace quillet::host
