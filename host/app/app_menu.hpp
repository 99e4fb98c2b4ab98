#pragma once
#include <QString>
#include <functional>

#include "menu_model.hpp"

class QMainWindow;

namespace quillet::host {

// Puts the menu model on the window's menu bar; every action reports its
// identifier to `on_event`.
void install_menu_bar(QMainWindow* window, const MenuBar& bar,
                      std::function<void(const QString&)> on_event);

}  // namespace quillet::host
