#pragma once
#include <chrono>
#include <functional>
#include <stop_token>
#include <string>

#include "executable_installer.hpp"
#include "http_fetcher.hpp"
#include "settings.hpp"

namespace quillet::host {

// What the update sequence needs from the outside world, so tests can run it
// against a local server and a scratch executable.
struct UpdateEnvironment {
  HostSettings settings;
  std::string running_version;
  std::string platform;
  HttpFetcher* fetcher = nullptr;
  Installer* installer = nullptr;
  std::function<void(const std::string&)> log_warning;
  // Shows "Update bereit" and waits for the answer; true means "Neu starten".
  std::function<bool(const std::string& version)> ask_restart;
  std::function<void()> restart;
};

enum class UpdateOutcome {
  Unavailable,      // "updater unavailable: …"
  CheckFailed,      // "update check failed: …"
  NoUpdate,         // nothing newer (the same or an older version is offered)
  InstallFailed,    // "update install failed: …"
  InstalledLater,   // installed, the user chose "Später"
  InstalledRestart  // installed, the user chose "Neu starten"
};

// One pass: obtain the updater, fetch the manifest, download, verify and
// install a newer version, then ask whether to restart. Never throws; every
// failure ends in one warning line.
UpdateOutcome check_for_update(const UpdateEnvironment& env);

// Waits `delay` (cut short when stop is requested), then runs one pass.
void run_update_task(const UpdateEnvironment& env, std::chrono::milliseconds delay,
                     std::stop_token stop);

}  // namespace quillet::host
