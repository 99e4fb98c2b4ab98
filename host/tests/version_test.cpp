/*
 * Table-driven checks of compare_versions, which returns -1, 0 or 1 or an empty optional. The
 * cases expect numeric comparison of parts, missing parts counted as zero, a leading "v" accepted,
 * pre-releases ordered before their release, and build metadata ignored.
 */
#include "version.hpp"

#include <gtest/gtest.h>

using quillet::host::compare_versions;

TEST(CompareVersions, OrdersNumericallyAndPutsPreReleasesFirst) {
  struct Case {
    const char *a, *b;
    int expected;
  };
  const Case cases[] = {
      {"1.0.10", "1.0.9", 1},
      {"1.0.9", "1.0.10", -1},
      {"1.0.10", "1.0.10", 0},
      {"2.0.0", "1.99.99", 1},
      {"1.1", "1.1.0", 0},
      {"v1.0.11", "1.0.10", 1},
      {"1.0.11-beta.1", "1.0.11", -1},
      {"1.0.11-beta.1", "1.0.10", 1},
      {"1.0.11-beta.2", "1.0.11-beta.10", -1},
      {"1.0.11-alpha", "1.0.11-beta", -1},
      {"1.0.10+build.7", "1.0.10", 0},
  };
  for (auto& c : cases) EXPECT_EQ(compare_versions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(CompareVersions, RejectsWhatIsNotAVersion) {
  for (const char* bad : {"", "latest", "1..2", "1.0.x", "1.0.10-", "-1.0"})
    EXPECT_FALSE(compare_versions(bad, "1.0.10").has_value()) << bad;
}
