// A venue's work areas: the list every shift-plan screen colours and filters
// by. A new venue starts with the common three, the demo venue has its own
// six, and neither sees the other's.
#include <gtest/gtest.h>

#include "app/demo_seeders.hpp"
#include "support/test_service.hpp"

namespace quillet::test {
namespace {

std::vector<std::string> labels_of(const HttpResult& r) {
  std::vector<std::string> labels;
  const auto body = r.json();
  for (const auto& a : body.at("work_areas")) {
    EXPECT_FALSE(a.at("id").get<std::string>().empty()) << a;
    EXPECT_TRUE(a.at("icon").is_string()) << a;
    labels.push_back(a.at("label").get<std::string>());
  }
  return labels;
}

TEST_F(ApiTest, WorkAreasOfANewVenueAndOfTheDemoVenueInTheirOrder) {
  const auto demo = app::create_seeded_demo_venue(service.db(), service.app().auth().pins(), "2026-12-16");
  const auto own = service.create_venue("OWN1", "Eigenes Lokal");
  service.add_member(own, "staff", "444111");

  const auto fresh = service.get("/api/v1/sv/venue/work-areas", service.sign_in("OWN1", "444111"));
  ASSERT_EQ(fresh.status, 200) << fresh.body;
  EXPECT_EQ(labels_of(fresh), (std::vector<std::string>{"Theke", "Service", "Küche"}));

  // Any signed-in role reads the list: the plan shows areas to everyone.
  const auto seeded = service.get("/api/v1/sv/venue/work-areas", service.sign_in(demo.code, "444444"));
  ASSERT_EQ(seeded.status, 200) << seeded.body;
  EXPECT_EQ(labels_of(seeded),
            (std::vector<std::string>{"Theke", "Service", "Küche", "Kasse", "Garderobe", "Backoffice"}));
}

}  // namespace
}  // namespace quillet::test
