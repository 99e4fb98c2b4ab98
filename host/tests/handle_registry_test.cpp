#include "handle_registry.hpp"

#include <gtest/gtest.h>

using quillet::host::HandleRegistry;

TEST(HandleRegistry, OnlyIssuedHandlesNameAPath) {
  HandleRegistry registry;
  auto a = registry.issue("/home/owner/Lohn_Januar.xlsx");
  auto b = registry.issue("/home/owner/Lohn_Januar.xlsx");
  EXPECT_NE(a, b);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(registry.path_for(a), "/home/owner/Lohn_Januar.xlsx");
  EXPECT_EQ(registry.path_for(b), "/home/owner/Lohn_Januar.xlsx");
  for (std::string forged : {std::string(), std::string("/etc/passwd"), a.substr(0, 31), a + "0"})
    EXPECT_FALSE(registry.path_for(forged)) << forged;
  EXPECT_FALSE(HandleRegistry().path_for(a)) << "a handle from another run";
}
