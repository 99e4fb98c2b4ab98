/*
 * Builds Qt menus on a window's menu bar from the menu model. Submenus recurse through add_items,
 * and each action's triggered signal hands the item's id to the caller's callback. Accelerators
 * are translated from the model's CmdOrCtrl form into Qt key sequences.
 */
#include "app_menu.hpp"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace quillet::host {
namespace {

QKeySequence shortcut_of(const std::string& accelerator) {
  QString text = QString::fromStdString(accelerator);
  // For example, "CmdOrCtrl+Shift+Z" becomes "Ctrl+Shift+Z"; an empty accelerator gives an empty
  // sequence, which sets no shortcut.
  text.replace("CmdOrCtrl", "Ctrl");  // Qt's Ctrl is Command on macOS
  return QKeySequence(text, QKeySequence::PortableText);
}

void add_items(QMenu* menu, const std::vector<MenuItem>& items,
               const std::function<void(const QString&)>& on_event) {
  for (const auto& item : items) {
    switch (item.kind) {
      case MenuItem::Kind::Separator:
        menu->addSeparator();
        break;
      case MenuItem::Kind::Submenu:
        add_items(menu->addMenu(QString::fromStdString(item.text)), item.children, on_event);
        break;
      case MenuItem::Kind::Action: {
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        action->setShortcut(shortcut_of(item.accelerator));
        // The id is copied into the lambda, and the menu is the connection's context, so the
        // connection ends when the menu is destroyed.
        QObject::connect(action, &QAction::triggered, menu,
                         [on_event, id = QString::fromStdString(item.id)] { on_event(id); });
        break;
      }
    }
  }
}

}  // namespace

void install_menu_bar(QMainWindow* window, const MenuBar& bar,
                      std::function<void(const QString&)> on_event) {
  auto* menu_bar = new QMenuBar(window);
  for (const auto& top : bar) {
    // At the top level, separators are skipped and actions get no shortcut.
    if (top.kind == MenuItem::Kind::Submenu) {
      add_items(menu_bar->addMenu(QString::fromStdString(top.text)), top.children, on_event);
    } else if (top.kind == MenuItem::Kind::Action) {
      QAction* action = menu_bar->addAction(QString::fromStdString(top.text));
      QObject::connect(action, &QAction::triggered, menu_bar,
                       [on_event, id = QString::fromStdString(top.id)] { on_event(id); });
    }
  }
  // The window takes ownership of the bar and deletes any bar it had before.
  window->setMenuBar(menu_bar);
}

}  // namespace quillet::host
