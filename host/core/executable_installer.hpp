#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quillet::host {

class Installer {
 public:
  virtual ~Installer() = default;
  // Returns an error text, or nullopt when installed.
  virtual std::optional<std::string> install(std::string_view archive) = 0;
};

// Replaces the executable at `target` with the archive (a Linux executable):
// the new file is written and synced beside it, the old one is kept as
// `target.old`, and a rename swaps them in one step, so a crash at any
// moment leaves a working program in place.
class ExecutableInstaller : public Installer {
 public:
  explicit ExecutableInstaller(std::string target);
  std::optional<std::string> install(std::string_view archive) override;

 private:
  std::string target_;
};

}  // namespace quillet::host
