// The migration files as committed: every name keeps the naming rule (so that
// subsystems written in parallel never collide), and the binary carries every
// file of service/migrations byte for byte, so that the checksums it compares
// are the files' own.
#include "store/migrations.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace quillet::store {
namespace {

namespace fs = std::filesystem;

const fs::path kServiceDir = QUILLET_SERVICE_DIR;

TEST(MigrationNames, KeepTheRule) {
  const char* good[] = {
      "0001_core.sql",
      "0003_lookup_indexes.sql",
      "202612161400_identity_staff_by_name.sql",
      "202702281959_guests_reservations.sql",
      "202802290000_finance_cash_book_v2.sql",  // a leap day
  };
  for (const char* name : good) EXPECT_EQ(migration_name_problem(name), "") << name;

  const char* bad[] = {
      "0004_guests.sql",  // numbers after the first three collide
      "0001_core_again.sql",
      "202612161400_identity_staff_by_name.SQL",
      "202612161400_identity.sql",       // no what
      "20261216140_identity_staff.sql",  // eleven digits
      "202613011200_team_shifts.sql",    // month 13
      "202702291200_team_shifts.sql",    // no leap day in 2027
      "202612162400_team_shifts.sql",    // hour 24
      "201912161200_team_shifts.sql",    // before the rule
      "202612161400_Team_shifts.sql",
      "202612161400_team_Shifts.sql",
      "202612161400_team_shift-notes.sql",
      "202612161400_team__shifts.sql",
      "202612161400_team_shifts_.sql",
      "202612161400__shifts.sql",
  };
  for (const char* name : bad) {
    auto problem = migration_name_problem(name);
    EXPECT_NE(problem.find(name), std::string::npos) << name << ": " << problem;
    EXPECT_NE(problem.find("YYYYMMDDHHMM_<folder>_<what>.sql"), std::string::npos)
        << name << ": " << problem;
  }
}

TEST(MigrationFiles, KeepTheRuleNameAFolderAndAreInTheBinaryAsCommitted) {
  std::set<std::string> on_disk;
  for (const auto& entry : fs::directory_iterator(kServiceDir / "migrations")) {
    auto name = entry.path().filename().string();
    on_disk.insert(name);
    EXPECT_EQ(migration_name_problem(name), "") << "service/migrations/" << name;
    if (name.size() > 13 && std::isdigit(static_cast<unsigned char>(name[4]))) {
      auto folder = name.substr(13, name.find('_', 13) - 13);
      EXPECT_TRUE(fs::is_directory(kServiceDir / "src" / folder))
          << name << ": service/src/" << folder
          << " does not exist; name the folder that owns the tables";
    }
  }
  std::set<std::string> embedded;
  for (const auto& m : embedded_migrations()) {
    embedded.insert(m.name);
    std::ifstream in(kServiceDir / "migrations" / m.name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(migration_checksum(m.sql), migration_checksum(bytes.str())) << m.name;
  }
  EXPECT_EQ(embedded, on_disk);
  EXPECT_FALSE(embedded.empty());
}

TEST(MigrationChecksum, IsTheSha256OfTheBytes) {
  EXPECT_EQ(migration_checksum(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(migration_checksum("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace quillet::store
