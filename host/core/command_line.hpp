#pragma once
#include <string>
#include <vector>

#include "settings.hpp"

namespace quillet::host {

struct CommandLine {
  PartialSettings settings;
  bool show_version = false;
  bool show_help = false;
  std::string screenshot_path;
  // Test automation, reachable only from the command line: the Nth script
  // runs in the page after its Nth readiness signal.
  std::vector<std::string> eval_after_ready;
};

// Throws std::runtime_error on an unknown flag or a missing value.
CommandLine parse_command_line(const std::vector<std::string>& args);

std::string usage_text();

}  // namespace quillet::host
