/*
 * Describes menus as plain MenuItem trees. The factory helpers fill the kind-specific fields, and
 * standard_menu_bar builds the fixed bar of four submenus. with_reload_item takes a bar by value,
 * adds a Reload action and returns it.
 */
#include "menu_model.hpp"

namespace quillet::host {

MenuItem MenuItem::action(std::string id, std::string text, std::string accelerator) {
  return {Kind::Action, std::move(id), std::move(text), std::move(accelerator), {}};
}

MenuItem MenuItem::separator() {
  return {Kind::Separator, {}, {}, {}, {}};
}

MenuItem MenuItem::submenu(std::string text, std::vector<MenuItem> children) {
  return {Kind::Submenu, {}, std::move(text), {}, std::move(children)};
}

MenuBar standard_menu_bar() {
  using M = MenuItem;
  return {
      M::submenu("File", {M::action("close-window", "Close Window", "CmdOrCtrl+W"), M::separator(),
                          M::action("quit", "Quit", "CmdOrCtrl+Q")}),
      M::submenu(
          "Edit",
          {M::action("undo", "Undo", "CmdOrCtrl+Z"), M::action("redo", "Redo", "CmdOrCtrl+Shift+Z"),
           M::separator(), M::action("cut", "Cut", "CmdOrCtrl+X"),
           M::action("copy", "Copy", "CmdOrCtrl+C"), M::action("paste", "Paste", "CmdOrCtrl+V"),
           M::action("select-all", "Select All", "CmdOrCtrl+A")}),
      M::submenu("View", {M::action("fullscreen", "Toggle Full Screen", "F11")}),
      M::submenu("Window", {M::action("minimize", "Minimize", "CmdOrCtrl+M")}),
  };
}

MenuBar with_reload_item(MenuBar bar) {
  // The item is built once and moved into whichever submenu receives it; returning right after the
  // move keeps it from being moved twice.
  auto reload = MenuItem::action(kReloadItemId, "Reload", "CmdOrCtrl+R");
  for (auto& entry : bar) {
    // Only a submenu titled exactly "View" matches; an action item whose text is "View" is
    // skipped.
    if (entry.kind == MenuItem::Kind::Submenu && entry.text == "View") {
      entry.children.push_back(MenuItem::separator());
      entry.children.push_back(std::move(reload));
      return bar;
    }
  }
  bar.push_back(MenuItem::submenu("View", {std::move(reload)}));
  return bar;
}

}  // namespace quillet::host
