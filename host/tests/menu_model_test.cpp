#include "menu_model.hpp"

#include <gtest/gtest.h>

using namespace quillet::host;
using M = MenuItem;

namespace {

std::string outline(const MenuBar& bar) {
  std::string s;
  for (auto& top : bar) {
    s += top.text + "[";
    for (auto& c : top.children)
      s += (c.kind == M::Kind::Separator ? std::string("-") : c.id) + ",";
    s += "] ";
  }
  return s;
}

TEST(WithReloadItem, AppendsToTheFirstViewMenuOrAddsOne) {
  struct Case {
    const char* name;
    MenuBar bar;
    std::string expected;
  };
  const Case cases[] = {
      {"with View",
       {M::submenu("File", {M::action("quit", "Quit")}),
        M::submenu("View", {M::action("fullscreen", "Full")}), M::submenu("Window", {})},
       "File[quit,] View[fullscreen,-,reload,] Window[] "},
      {"two View menus: only the first",
       {M::submenu("View", {}), M::submenu("View", {M::action("x", "X")})},
       "View[-,reload,] View[x,] "},
      {"lower-case view",
       {M::submenu("File", {}), M::submenu("view", {M::action("zoom", "Zoom")})},
       "File[] view[zoom,] View[reload,] "},
      {"other language and an action titled View",
       {M::submenu("Ansicht", {}), M::action("v", "View")},
       "Ansicht[] View[] View[reload,] "},
      {"empty bar", {}, "View[reload,] "},
  };
  for (auto& c : cases) EXPECT_EQ(outline(with_reload_item(c.bar)), c.expected) << c.name;
}

TEST(WithReloadItem, ReloadHasItsIdentifierTextAndAccelerator) {
  auto bar = with_reload_item(standard_menu_bar());
  const MenuItem* view = nullptr;
  for (auto& top : bar)
    if (top.text == "View") view = view ? view : &top;
  ASSERT_NE(view, nullptr);
  const auto& reload = view->children.back();
  EXPECT_EQ(reload.id, "reload");
  EXPECT_EQ(reload.text, "Reload");
  EXPECT_EQ(reload.accelerator, "CmdOrCtrl+R");
  EXPECT_EQ(view->children[view->children.size() - 2].kind, M::Kind::Separator);
  int views = 0;
  for (auto& top : bar) views += top.text == "View";
  EXPECT_EQ(views, 1);
}

}  // namespace
