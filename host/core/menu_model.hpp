#pragma once
#include <string>
#include <vector>

namespace quillet::host {

// A toolkit-free menu bar, so its building rules can be tested without a window.
struct MenuItem {
  enum class Kind { Action, Separator, Submenu };
  Kind kind = Kind::Action;
  std::string id;  // what the menu event handler receives
  std::string text;
  std::string accelerator;  // e.g. "CmdOrCtrl+R"
  std::vector<MenuItem> children;

  static MenuItem action(std::string id, std::string text, std::string accelerator = {});
  static MenuItem separator();
  static MenuItem submenu(std::string text, std::vector<MenuItem> children);
};

using MenuBar = std::vector<MenuItem>;

inline constexpr const char* kReloadItemId = "reload";

// The desktop's ordinary menu bar: File, Edit, View, Window.
MenuBar standard_menu_bar();

// Appends Reload (after a separator) to the first submenu titled exactly
// "View"; without one, adds a "View" submenu holding only Reload at the end.
MenuBar with_reload_item(MenuBar bar);

}  // namespace quillet::host
