#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::host {

// The files the interface may write: only paths the user picked in the save
// dialog during this run, named by unguessable handles.
class HandleRegistry {
 public:
  std::string issue(std::string path);
  std::optional<std::string> path_for(std::string_view handle) const;

 private:
  std::map<std::string, std::string, std::less<>> paths_;
};

}  // namespace quillet::host
