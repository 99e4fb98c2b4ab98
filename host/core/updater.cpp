/*
 * Runs one update cycle: validate the configured key, fetch the manifest, compare versions,
 * download, verify the minisign signature and install, then offer a restart. check_for_update
 * reports each stage's failure as an UpdateOutcome with a logged warning, and turns any exception
 * into CheckFailed. run_update_task waits a delay that a stop request can cut short, then runs the
 * check once on the calling thread.
 */
#include "updater.hpp"

#include <condition_variable>
#include <mutex>
#include <variant>

#include "minisign.hpp"
#include "update_manifest.hpp"
#include "version.hpp"

namespace quillet::host {
namespace {

bool success(long status) {
  return status >= 200 && status < 300;
}

}  // namespace

UpdateOutcome check_for_update(const UpdateEnvironment& env) {
  auto warn = [&](const std::string& line) {
    if (env.log_warning) env.log_warning(line);
  };
  try {
    // Obtain the updater: without a trustworthy key nothing may be installed.
    MinisignPublicKey key;
    // The key is parsed only when an endpoint is set; without an endpoint the check stops below
    // before the key is used.
    if (!env.settings.update_endpoint.empty()) {
      if (env.settings.update_pubkey.empty()) {
        warn("updater unavailable: no update public key configured");
        return UpdateOutcome::Unavailable;
      }
      auto parsed = parse_minisign_public_key(env.settings.update_pubkey);
      if (auto* err = std::get_if<VerifyError>(&parsed)) {
        warn("updater unavailable: " + err->message);
        return UpdateOutcome::Unavailable;
      }
      key = std::get<MinisignPublicKey>(parsed);
    }
    // A missing fetcher or installer is reported before the endpoint check, so it counts as
    // Unavailable rather than CheckFailed.
    if (!env.fetcher || !env.installer) {
      warn("updater unavailable: no way to download or install updates");
      return UpdateOutcome::Unavailable;
    }

    // Check.
    if (env.settings.update_endpoint.empty()) {
      warn("update check failed: no update endpoint configured");
      return UpdateOutcome::CheckFailed;
    }
    auto manifest = env.fetcher->get(env.settings.update_endpoint, "application/json");
    if (auto* err = std::get_if<FetchError>(&manifest)) {
      warn("update check failed: " + err->message);
      return UpdateOutcome::CheckFailed;
    }
    auto& answer = std::get<HttpResponse>(manifest);
    if (!success(answer.status)) {
      warn("update check failed: manifest request failed with status: " +
           std::to_string(answer.status));
      return UpdateOutcome::CheckFailed;
    }
    auto parsed = parse_update_manifest(answer.body, env.platform);
    if (auto* err = std::get_if<ManifestError>(&parsed)) {
      warn("update check failed: " + err->message);
      return UpdateOutcome::CheckFailed;
    }
    auto& offer = std::get<UpdateOffer>(parsed);
    // compare_versions yields no value for unreadable versions; a positive value means the offered
    // version is newer.
    auto order = compare_versions(offer.version, env.running_version);
    if (!order) {
      warn("update check failed: the update manifest names an unreadable version \"" +
           offer.version + "\"");
      return UpdateOutcome::CheckFailed;
    }
    if (*order <= 0) return UpdateOutcome::NoUpdate;  // never downgrade
    // `unusable` is checked only after the version comparison, so a manifest that is not newer
    // reports NoUpdate even without an entry for this platform.
    if (!offer.unusable.empty()) {
      warn("update check failed: " + offer.unusable);
      return UpdateOutcome::CheckFailed;
    }

    // Download, verify, install.
    auto download = env.fetcher->get(offer.url, "application/octet-stream");
    if (auto* err = std::get_if<FetchError>(&download)) {
      warn("update install failed: " + err->message);
      return UpdateOutcome::InstallFailed;
    }
    auto& archive = std::get<HttpResponse>(download);
    if (!success(archive.status)) {
      warn("update install failed: Download request failed with status: " +
           std::to_string(archive.status));
      return UpdateOutcome::InstallFailed;
    }
    // The signature is checked over the downloaded bytes before the installer sees them, so an
    // unverified archive never reaches install.
    auto verified = verify_minisign(archive.body, offer.signature, key);
    if (auto* err = std::get_if<VerifyError>(&verified)) {
      warn("update install failed: " + err->message);
      return UpdateOutcome::InstallFailed;
    }
    if (auto err = env.installer->install(archive.body)) {
      warn("update install failed: " + *err);
      return UpdateOutcome::InstallFailed;
    }

    // Without an ask_restart callback, or when it declines, the new executable runs only at the
    // next start.
    if (env.ask_restart && env.ask_restart(offer.version)) {
      if (env.restart) env.restart();
      return UpdateOutcome::InstalledRestart;
    }
    return UpdateOutcome::InstalledLater;
  } catch (const std::exception& e) {
    warn(std::string("update check failed: ") + e.what());
    return UpdateOutcome::CheckFailed;
  }
}

void run_update_task(const UpdateEnvironment& env, std::chrono::milliseconds delay,
                     std::stop_token stop) {
  std::mutex m;
  std::condition_variable_any cv;
  std::unique_lock lock(m);
  // The predicate never holds, so the wait ends only when the delay runs out or a stop is
  // requested. stop_requested tells which, and a stop skips the check entirely.
  if (cv.wait_for(lock, stop, delay, [] { return false; }) || stop.stop_requested()) return;
  lock.unlock();
  check_for_update(env);
}

}  // namespace quillet::host
