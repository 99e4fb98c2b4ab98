/*
 * Lists the seventeen fixed demo staff members, each with a stable key, a distinct six-digit PIN,
 * a work area, employment terms and a derived e-mail address. person fills an identity::NewMember
 * from positional arguments and works out the vacation days and the address. The last entry is the
 * only inactive member.
 */
#include "demo/demo_people.hpp"

#include <cctype>
#include <string>

namespace quillet::demo {

namespace {
DemoPerson person(const char* key, const char* first, const char* last, const char* role, const char* pin,
                  const char* label, const char* area, const char* employment, double hours,
                  std::int64_t rate_cents, const char* start, int sort, bool active = true) {
  identity::NewMember m;
  m.first_name = first;
  m.last_name = last;
  m.role = role;
  m.pin = pin;
  m.role_label = label;
  m.arbeitsbereich = area;
  m.employment_type = employment;
  m.contract_type = employment;
  m.weekly_hours = hours;
  m.hourly_rate_cents = rate_cents;
  m.start_date = start;
  m.sort_order = sort;
  m.is_active = active;
  // Vacation days follow the employment value: minijob gets 12, teilzeit gets 20, and anything
  // else gets 28 (here that is vollzeit).
  m.vacation_days = std::string(employment) == "minijob" ? 12 : std::string(employment) == "teilzeit" ? 20 : 28;
  // Builds first.last@bar-quillet.example, then rewrites ü and dotless ı and lowercases the
  // result: Krüger gives sabine.krueger@bar-quillet.example, and Yılmaz gives
  // murat.yilmaz@bar-quillet.example.
  std::string mail = std::string(first) + "." + last + "@bar-quillet.example";
  // The search starts again from the front after each replacement, so every occurrence is
  // replaced.
  for (auto [from, to] : {std::pair{"ü", "ue"}, std::pair{"ı", "i"}})
    for (auto pos = mail.find(from); pos != std::string::npos; pos = mail.find(from))
      mail.replace(pos, std::string(from).size(), to);
  // tolower changes only ASCII letters here, so the non-ASCII letters must be replaced above,
  // before this step.
  for (auto& c : mail) c = char(std::tolower(static_cast<unsigned char>(c)));
  m.email = mail;
  return {key, m};
}
}  // namespace

std::vector<DemoPerson> demo_people() {
  // The sort values group the staff: 1–5 for leadership and office, the 10s for service, the 20s
  // for the bar, the 30s for the kitchen, the 40s for door and barback, and 50 for the former
  // member, who is the only one marked inactive.
  return {
      person("owner", "Katrin", "Albrecht", "owner", "111111", "Inhaberin", "Backoffice", "vollzeit", 40, 2800, "2019-03-01", 1),
      person("manager", "Jonas", "Becker", "manager", "222222", "Betriebsleiter", "Service", "vollzeit", 40, 2200, "2020-05-15", 2),
      person("buchhaltung", "Sabine", "Krüger", "buchhaltung", "333333", "Buchhaltung", "Backoffice", "teilzeit", 20, 2000, "2021-01-01", 3),
      person("staff", "Lena", "Hoffmann", "staff", "444444", "Service", "Service", "teilzeit", 25, 1450, "2022-08-01", 10),
      person("manager-2", "Murat", "Yılmaz", "manager", "555555", "Schichtleitung Theke", "Theke", "vollzeit", 38, 1950, "2021-06-01", 4),
      person("server-1", "Sophie", "Wagner", "server", "612345", "Service", "Service", "vollzeit", 38, 1500, "2022-02-01", 11),
      person("server-2", "Marie", "Schulz", "server", "623456", "Service", "Service", "teilzeit", 24, 1450, "2023-04-01", 12),
      person("server-3", "Julia", "Lehmann", "server", "634561", "Aushilfe Service", "Kasse", "minijob", 8, 1350, "2024-09-01", 13),
      person("bartender-1", "Felix", "Richter", "bartender", "645672", "Barkeeper", "Theke", "vollzeit", 40, 1650, "2021-09-01", 20),
      person("bartender-2", "Leon", "Fischer", "bartender", "656783", "Barkeeper", "Theke", "teilzeit", 30, 1550, "2023-01-15", 21),
      person("bartender-3", "Emre", "Demir", "bartender", "667894", "Barkeeper", "Theke", "minijob", 10, 1400, "2024-03-01", 22),
      person("cook-1", "Tobias", "Neumann", "cook", "678905", "Küchenchef", "Küche", "vollzeit", 40, 1900, "2020-11-01", 30),
      person("cook-2", "Anna", "Schmidt", "cook", "689016", "Köchin", "Küche", "teilzeit", 30, 1600, "2023-07-01", 31),
      person("security-1", "Dennis", "Wolf", "security", "690127", "Einlass", "Garderobe", "minijob", 10, 1500, "2022-10-01", 40),
      person("barback-1", "Paul", "Zimmermann", "barback", "701238", "Barback", "Theke", "minijob", 9, 1300, "2024-05-01", 41),
      person("finance", "Claudia", "Braun", "finance", "712349", "Controlling", "Backoffice", "teilzeit", 16, 2100, "2022-01-01", 5),
      person("former-server", "Tim", "Koch", "server", "723450", "Service (ausgeschieden)", "Service", "minijob", 8, 1350, "2023-03-01", 50, false),
  };
}

}  // namespace quillet::demo
