/*
 * Fills a demo venue with team data: personal details, absences, availabilities, invitations,
 * notices with templates, comments and a photo, and two documents. Every date is derived from the
 * venue's demo day, so a demo made on any day looks current. All rows are written in one
 * transaction within the venue scope. Members are looked up by their demo keys, so each key used
 * here must exist in the venue.
 */
#include "team/staff_demo_seed.hpp"

#include <cctype>
#include <cstdio>
#include <tuple>

#include "common/civil_time.hpp"
#include "team/absence_store.hpp"

namespace quillet::team {

using common::format_day;
using common::parse_day;
using common::format_instant;
using common::parse_instant;

namespace {

// The newer colleagues' rates were changed and still wait for the owner's confirmation.
bool awaits_confirmation(const std::string& key) {
  return key == "bartender-2" || key == "server-3" || key == "cook-2";
}

void seed_personal_details(store::VenueDb& db, const demo::DemoVenue& v) {
  static const char* const kStreets[] = {"Bergstraße", "Lindenallee", "Hafenweg", "Marktplatz", "Gartenstraße"};
  int n = 0;
  for (const auto& m : v.members) {
    // `i` is the member's position. Every generated value is derived from it, so each member gets
    // distinct but repeatable details.
    const int i = n++;
    char number[8], zip[8], birth[16], iban[32];
    // `%` binds before `+`: for i = 6 the house number is 3 + 42 % 40 = 5.
    std::snprintf(number, sizeof number, "%d", 3 + i * 7 % 40);
    // Five-digit postcode counting up in steps of 13, e.g. i = 2 gives 50693.
    std::snprintf(zip, sizeof zip, "%05d", 50667 + i * 13);
    // The day is at most 1 + 27 = 28 and the month at most 12, so every birth date exists in any
    // month. For i = 4 it is 1987-05-21.
    std::snprintf(birth, sizeof birth, "%04d-%02d-%02d", 1975 + i * 3 % 28, 1 + i % 12, 1 + i * 5 % 28);
    // Only the two-digit part 10 + i and the last four digits 3000 + i vary per member.
    std::snprintf(iban, sizeof iban, "DE%02d37040044053201%04d", 10 + i, 3000 + i);
    db.exec(
        "UPDATE staff SET date_of_birth = :birth, gender = :gender, nationality = 'deutsch', "
        "address_street = :street, address_number = :number, address_zip = :zip, address_city = 'Köln', "
        "address_country = 'Deutschland', tax_id = :tax, social_security_nr = :ssn, "
        "health_insurance = 'gesetzlich', health_insurance_name = :insurer, iban = :iban, "
        "bic = 'COBADEFFXXX', bank_name = 'Commerzbank', phone = :phone, phone_verified = 1, "
        "rate_confirmed = :confirmed WHERE id = :id AND venue_id = :venue_id",
        {{"birth", birth}, {"gender", i % 2 ? "männlich" : "weiblich"}, {"street", kStreets[i % 5]},
         {"number", number}, {"zip", zip}, {"tax", std::to_string(12345678900 + i)},
         {"ssn", "65" + std::to_string(170839 + i) + "J00" + std::to_string(i % 10)},
         {"insurer", i % 3 ? "AOK Rheinland" : "Techniker Krankenkasse"}, {"iban", iban},
         {"phone", "+49 151 " + std::to_string(2000000 + i * 1111)},
         {"confirmed", std::int64_t(awaits_confirmation(m.key) ? 0 : 1)}, {"id", m.id}});
  }
  // The manager is paid a monthly salary; a colleague's new number waits.
  db.exec("UPDATE staff SET monthly_salary_cents = 380000, rate_confirmed = 1 WHERE id = :id AND venue_id = :venue_id",
          {{"id", v.member("manager").id}});
  // Holds a second number waiting to be confirmed; the member's phone stays as set above.
  db.exec("UPDATE staff SET phone_pending = '+49 170 5550123' WHERE id = :id AND venue_id = :venue_id",
          {{"id", v.member("server-2").id}});
  // The only member given merchandise-management access.
  db.exec("UPDATE staff SET warenwirtschaft_access = 1 WHERE id = :id AND venue_id = :venue_id",
          {{"id", v.member("bartender-1").id}});
}

// Beyond the shift plan's four weeks ahead, so that nobody planned is away.
void seed_absences(store::VenueDb& db, const demo::DemoVenue& v, int today) {
  // 35 days lie past the 28-day plan; the sick leave at later − 60 is today − 25 to today − 23,
  // already over.
  const int later = today + 35;
  struct Plan {
    const char* key;
    const char* type;
    int first;
    int last;
    const char* status;
    const char* notes;
  };
  const Plan plans[] = {
      {"server-3", "unbezahlt", later, later + 4, "approved", "Auslandssemester"},
      {"cook-1", "sonderurlaub", later + 2, later + 2, "approved", "Umzug"},
      {"security-1", "sonstiges", later + 6, later + 6, "approved", "Behördentermin"},
      {"server-1", "urlaub", later + 10, later + 14, "pending", "Städtereise"},
      {"barback-1", "krank", later - 60, later - 58, "approved", nullptr},
  };
  for (const auto& p : plans) {
    Absence a{store::new_id(), v.member(p.key).id, "", p.type, format_day(p.first), format_day(p.last),
              p.notes ? std::optional<std::string>(p.notes) : std::nullopt};
    a.status = p.status;
    // Every absence type except "unbezahlt" is paid.
    a.is_paid = std::string(p.type) != "unbezahlt";
    insert_absence(db, a);
  }
}

void seed_availabilities(store::VenueDb& db, const demo::DemoVenue& v, int today) {
  const int first = common::month_first_day(today);
  const int last = common::month_last_day(today);
  // The null slot means no entry for that day. Four of the seven slots are "available".
  const char* const kinds[] = {"available", "available", "partial", "available", "unavailable", nullptr, "available"};
  int n = 0;
  for (const auto* m : v.active()) {
    // `n` counts every active member, including those skipped below, so skipping a role does not
    // shift the others' patterns.
    ++n;
    if (m->role == "owner" || m->role == "buchhaltung" || m->role == "finance") continue;
    for (int day = first; day <= last; ++day) {
      // 3 and 7 share no factor, so in any seven consecutive days each member meets all seven
      // slots once. For example, whenever day × 3 + n × 5 leaves 5 after division by 7, no row is
      // written.
      const char* kind = kinds[(day * 3 + n * 5) % 7];
      if (!kind) continue;
      // `set_by` gets the same id as `staff_id`, as if each member entered their own availability.
      db.exec("INSERT INTO availabilities (id, venue_id, staff_id, day, availability, set_by, updated_at) "
              "VALUES (:id, :venue_id, :staff, :day, :kind, :staff, :now)",
              {{"id", store::new_id()}, {"staff", m->id}, {"day", format_day(day)}, {"kind", kind},
               {"now", format_day(first) + "T08:00:00Z"}});
    }
  }
}

void seed_invitations(store::VenueDb& db, const demo::DemoVenue& v, int today) {
  struct Plan {
    const char* role;
    int created;
    const char* status;
  };
  const Plan plans[] = {{"staff", -1, "pending"}, {"manager", -2, "pending"}, {"staff", -12, "used"}, {"staff", -20, "pending"}};
  for (const auto& p : plans) {
    // The first eight characters of a fresh id, upper-cased and used as the invitation code.
    const std::string code = store::new_id().substr(0, 8);
    std::string upper;
    // The cast to unsigned char keeps `toupper` defined for every byte of the id.
    for (char c : code) upper += char(std::toupper(static_cast<unsigned char>(c)));
    db.exec("INSERT INTO staff_invitations (id, venue_id, code, role, status, created_by, created_at, expires_at) "
            "VALUES (:id, :venue_id, :code, :role, :status, :by, :created, :expires)",
            {{"id", store::new_id()}, {"code", upper}, {"role", p.role}, {"status", p.status},
             {"by", v.member("owner").id}, {"created", format_day(today + p.created) + "T10:00:00Z"},
             {"expires", format_day(today + p.created + 7) + "T10:00:00Z"}});
  }
}

// A contract for the manager and a certificate for a cook: small PDFs.
void seed_documents(store::VenueDb& db, const demo::DemoVenue& v, int today) {
  const char* kPdf = "JVBERi0xLjQKMSAwIG9iajw8Pj5lbmRvYmoKdHJhaWxlcjw8Pj4KJSVFT0YK";
  // `size_bytes` is written as a fixed 45, not computed from the content.
  for (auto [key, category, name] : {std::tuple{"manager", "vertrag", "Arbeitsvertrag.pdf"},
                                     std::tuple{"cook-1", "amtlich", "Gesundheitszeugnis.pdf"}})
    db.exec("INSERT INTO staff_documents (id, venue_id, staff_id, category, file_name, content_type, size_bytes, "
            "content_base64, uploaded_by, uploaded_at) VALUES (:id, :venue_id, :staff, :category, :name, "
            "'application/pdf', 45, :content, :by, :at)",
            {{"id", store::new_id()}, {"staff", v.member(key).id}, {"category", category}, {"name", name},
             {"content", kPdf}, {"by", v.member("owner").id}, {"at", format_day(today - 30) + "T09:00:00Z"}});
}

// A small picture of a dripping tap (96 × 64 PNG), the photo answer of one notice.
constexpr const char* kTapPhotoPng =
    "iVBORw0KGgoAAAANSUhEUgAAAGAAAABACAIAAABqVuVZAAAA2klEQVR42u3bLQ7CMBiA4Z2O43CIGQwGg5nGcBIMBs0BloDgCCzBYPrRkLCy9kneuaon7brf7nS+KKibjvH+yK+18YAAAQIECBAgQIAAAQIEqCqg/XCYM0DlgH7UzEDLex5kiQECBAhQFUD9ZpeqZqD88QGQWw1AgAABAgQIEKCCQMULgHwfZIkB8lYDECBAgJoBWm2vgJI07wGKdPKNAAFK6GQamUGAAC1+F/urJhr/i7mSBgQIECBAgNoAWh9vcY0CfXTJlKoT6AudlJEZ1OQMcg6yiwEC9OoJLONUwiZqwBcAAAAASUVORK5CYII=";

void seed_notices(store::VenueDb& db, const demo::DemoVenue& v, int today) {
  struct Template {
    const char* name;
    const char* icon;
    const char* category;
    int fields;
  };
  const Template templates[] = {{"Defektes Gerät", "🔧", "Technik", 3}, {"Fehlbestand", "📦", "Lager", 2},
                                {"Vorfall", "⚠️", "Sicherheit", 3}};
  std::vector<std::string> template_ids;
  for (const auto& t : templates) {
    template_ids.push_back(store::new_id());
    db.exec("INSERT INTO report_templates (id, venue_id, name, icon, category, field_count, created_at) "
            "VALUES (:id, :venue_id, :name, :icon, :category, :fields, :now)",
            {{"id", template_ids.back()}, {"name", t.name}, {"icon", t.icon}, {"category", t.category},
             {"fields", std::int64_t(t.fields)}, {"now", format_day(today - 90) + "T09:00:00Z"}});
  }
  struct Notice {
    // Index into `templates` and `template_ids`, which are filled in the same order.
    int tmpl;
    const char* status;
    const char* priority;
    const char* by;
    int days_ago;
    const char* text;
    const char* assignee;
    const char* comment;
    const char* internal;
    // Only the first notice sets this and gets a photo.
    bool photo = false;
  };
  const Notice notices[] = {
      {0, "new", "high", "barback-1", 2, "Wasserhahn hinter der Theke tropft", nullptr, nullptr, nullptr, true},
      {0, "new", "critical", "bartender-1", 0, "Kühlschrank an der Theke kühlt nicht mehr", nullptr, nullptr, nullptr},
      {1, "new", "medium", "server-1", 1, "Nur noch zwei Kisten Apfelschorle", nullptr, "Bestellung geht heute raus.", nullptr},
      {0, "in_progress", "high", "cook-2", 3, "Spülmaschine zeigt Fehler E24", "manager", "Techniker kommt Donnerstag.",
       "Garantie prüfen, Gerät ist von 2023."},
      {2, "resolved", "high", "security-1", 6, "Gast am Einlass ausfallend geworden", "manager-2", "Danke für die Meldung!",
       "Hausverbot ausgesprochen."},
      {1, "rejected", "low", "barback-1", 9, "Strohhalme fehlen", nullptr, "Wir verwenden keine Strohhalme mehr.", nullptr},
  };
  for (const auto& n : notices) {
    const std::string id = store::new_id();
    // Filed hours before the demo is made, so that "today's" notice is never in the future.
    const std::int64_t filed = *parse_instant(store::now_instant()) - n.days_ago * 86400 - 3 * 3600;
    const std::string at = format_instant(filed);
    // Only resolved notices get `resolved_at` and `resolved_by`, with the resolution dated 11:00
    // on the day after filing.
    const bool resolved = std::string(n.status) == "resolved";
    db.exec("INSERT INTO staff_reports (id, venue_id, template_id, status, priority, submitted_by, submitted_at, "
            "assigned_to, resolved_at, resolved_by, updated_at) VALUES (:id, :venue_id, :template, :status, "
            ":priority, :by, :at, :assignee, :resolved_at, :resolved_by, :at)",
            {{"id", id}, {"template", template_ids[n.tmpl]}, {"status", n.status}, {"priority", n.priority},
             {"by", v.member(n.by).id}, {"at", at},
             {"assignee", n.assignee ? store::Value(v.member(n.assignee).id) : store::Value()},
             {"resolved_at", resolved ? store::Value(format_day(today - n.days_ago + 1) + "T11:00:00Z") : store::Value()},
             {"resolved_by", resolved ? store::Value(v.member("manager").id) : store::Value()}});
    db.exec("INSERT INTO report_responses (id, venue_id, report_id, seq, field_id, label, field_type, value_text) "
            "VALUES (:id, :venue_id, :report, 1, 'beschreibung', 'Beschreibung', 'text', :text)",
            {{"id", store::new_id()}, {"report", id}, {"text", n.text}});
    db.exec("INSERT INTO report_responses (id, venue_id, report_id, seq, field_id, label, field_type, value_bool) "
            "VALUES (:id, :venue_id, :report, 2, 'dringend', 'Betrieb beeinträchtigt?', 'yes_no', :urgent)",
            {{"id", store::new_id()}, {"report", id}, {"urgent", std::int64_t(n.priority[0] == 'c' || n.priority[0] == 'h')}});
    if (n.photo) {
      const std::string response = store::new_id();
      db.exec("INSERT INTO report_responses (id, venue_id, report_id, seq, field_id, label, field_type) "
              "VALUES (:id, :venue_id, :report, 3, 'foto', 'Foto', 'photo')",
              {{"id", response}, {"report", id}});
      // The photo row is keyed by the response id of field 3, not by its own id.
      db.exec("INSERT INTO report_photos (response_id, venue_id, content_type, content_base64) "
              "VALUES (:id, :venue_id, 'image/png', :content)",
              {{"id", response}, {"content", kTapPhotoPng}});
    }
    int seq = 0;
    // `seq` grows only for text that is present, so the public comment lands 30 minutes after
    // filing and the internal note 60 minutes after. When the public comment is missing, the
    // internal note lands at 30 minutes.
    for (auto [text, internal] : {std::pair{n.comment, false}, std::pair{n.internal, true}}) {
      if (!text) continue;
      db.exec("INSERT INTO report_comments (id, venue_id, report_id, author_id, content, is_internal, created_at) "
              "VALUES (:id, :venue_id, :report, :author, :content, :internal, :at)",
              {{"id", store::new_id()}, {"report", id}, {"author", v.member("manager").id}, {"content", text},
               {"internal", std::int64_t(internal ? 1 : 0)},
               {"at", format_instant(filed + 1800 * ++seq)}});
    }
  }
}

}  // namespace

void seed_staff_demo(store::Database& database, const demo::DemoVenue& venue) {
  // The demo day is parsed and dereferenced unchecked, so `venue.today` must be a valid day.
  const int today = *parse_day(venue.today);
  database.with_venue(venue.venue_id, [&](store::VenueDb& db) {
    // One transaction for all seeders, so the demo's team data is written together.
    db.transaction([&] {
      seed_personal_details(db, venue);
      seed_absences(db, venue, today);
      seed_availabilities(db, venue, today);
      seed_invitations(db, venue, today);
      seed_notices(db, venue, today);
      seed_documents(db, venue, today);
    });
  });
}

}  // namespace quillet::team
