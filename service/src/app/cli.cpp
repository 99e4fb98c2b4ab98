/*
 * Parses the quillet-service command line and runs one subcommand. run_cli looks the first
 * argument up in kCommands, builds Settings from the environment and then from setting flags, and
 * hands what is left to the command, whose options() call rejects anything it does not allow. The
 * one-off commands open their own store::Database with one worker, and all but verify-cashbook
 * migrate it. Failures end in an exit code: 2 for usage errors and unknown commands, 1 for the
 * rest.
 */
#include "app/cli.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/all_routes.hpp"
#include "app/application.hpp"
#include "app/background_tasks.hpp"
#include "app/demo_seeders.hpp"
#include "app/settings.hpp"
#include "demo/demo_command.hpp"
#include "finance/cashbook_verify.hpp"
#include "http/http_error.hpp"
#include "http/router.hpp"
#include "http/server.hpp"
#include "identity/members.hpp"
#include "identity/venue_code.hpp"

namespace quillet::app {

namespace {

using Args = std::vector<std::string>;

// A type of its own so run_cli can answer it with the usage line and exit code 2.
struct UsageError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Command-specific "--name value" options.
std::map<std::string, std::string> options(const Args& rest, std::initializer_list<const char*> allowed) {
  // Accepts "--name value" and "--name=value"; a repeated option overwrites the earlier value, and
  // an empty allowed list turns any leftover argument into a usage error.
  std::map<std::string, std::string> out;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const auto& a = rest[i];
    if (a.rfind("--", 0) != 0) throw UsageError("unexpected argument \"" + a + "\"");
    auto eq = a.find('=');
    // From "--code=X", eq is 6, so the name is the 4 characters "code" and the value is "X".
    std::string name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
    bool known = false;
    for (const char* n : allowed) known = known || name == n;
    if (!known) throw UsageError("unknown option --" + name);
    if (eq != std::string::npos) {
      out[name] = a.substr(eq + 1);
    } else {
      if (i + 1 >= rest.size()) throw UsageError("--" + name + " needs a value");
      // The next argument is taken as the value even when it starts with "--".
      out[name] = rest[++i];
    }
  }
  return out;
}

std::string required(const std::map<std::string, std::string>& o, const char* name) {
  auto it = o.find(name);
  // An option given with an empty value counts as missing.
  if (it == o.end() || it->second.empty()) throw UsageError(std::string("--") + name + " is required");
  return it->second;
}

// PINs are read from stdin unless given as an option: a command line is
// visible to every user of the machine.
std::string pin_option(const std::map<std::string, std::string>& o, const char* name) {
  if (auto it = o.find(name); it != o.end()) return it->second;
  std::string line;
  // Only one line is read; getline drops the newline and the loop below trims a trailing carriage
  // return and spaces, and an ended stdin gives an empty PIN.
  std::getline(std::cin, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

std::string today_utc() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  // The date is the UTC day, which can differ from the local day near midnight.
  gmtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

int cmd_serve(Settings& s, const Args& rest) {
  // No options of its own: any argument left after the setting flags is a usage error.
  options(rest, {});
  std::string host;
  std::uint16_t port = 0;
  split_listen(s.listen, host, port);
  http::block_stop_signals();  // before any thread starts, so all inherit it
  // Keys and database are opened and migrated here, so a bad key or database stops startup before
  // the port is bound.
  Application app(s);
  http::ServerOptions so;
  so.host = host;
  so.port = port;
  so.workers = s.workers;
  so.io_threads = 2;
  http::Server server(so, app.dispatcher());
  // start() returns the port actually bound, so a listen port of 0 shows up in the origin as the
  // real port.
  auto bound = server.start();
  // An IPv6 host such as ::1 gets its brackets back, as an origin needs.
  std::string shown_host = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  std::string origin = "http://" + shown_host + ":" + std::to_string(bound);
  app.set_service_origin(origin);
  std::printf("listening on %s\n", origin.c_str());
  // Flushed at once because stdout to a pipe is fully buffered and the line would otherwise wait.
  std::fflush(stdout);
  // Destroyed, and its thread joined, when this function returns, after server.stop().
  BackgroundTasks background(app.db(), std::chrono::minutes(5));
  http::wait_for_stop_signal();
  std::fprintf(stderr, "stopping: finishing requests under way\n");
  server.stop();
  return 0;
}

int cmd_migrate(Settings& s, const Args& rest) {
  options(rest, {});
  store::Database db(s.db, 1);
  db.migrate();
  std::printf("database is up to date\n");
  return 0;
}

int cmd_routes(Settings&, const Args& rest) {
  options(rest, {});
  // The table only; throw-away keys, no database.
  auth::AuthConfig c{std::string(64, 'x'), std::string(64, 'y'), identity::pin_hash_cost("min"), 60};
  auth::AuthService auth(c);
  http::RouteTable table;
  register_all_routes(table, auth);
  for (const auto& r : table.routes()) {
    std::string roles;
    // Roles are joined with commas, as in "a,b"; a route without roles prints as public.
    for (const auto& role : r.roles) roles += (roles.empty() ? "" : ",") + role;
    std::printf("%s %s %s\n", r.method.c_str(), http::Router::full_template(r).c_str(),
                roles.empty() ? "public" : roles.c_str());
  }
  return 0;
}

int cmd_demo(Settings& s, const Args& rest) {
  auto o = options(rest, {"today"});
  // Without --today the demo is seeded for the current UTC date.
  std::string today = o.count("today") ? o["today"] : today_utc();
  auto config = auth_config(s);
  store::Database db(s.db, 1);
  db.migrate();
  identity::PinHasher pins(config.pin_key, config.pin_cost);
  auto venue = create_seeded_demo_venue(db, pins, today);
  std::printf("demo venue %s \"%s\" (today %s) in %s\n", venue.code.c_str(), venue.name.c_str(),
              venue.today.c_str(), s.db.c_str());
  for (const auto& m : venue.members) {
    // Padded by characters, not bytes, so that names with umlauts line up.
    std::string name = m.first_name + " " + m.last_name;
    std::size_t chars = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the others are counted: a
    // 13-byte name with one two-byte letter counts 12 characters and gets 12 spaces.
    for (unsigned char c : name) chars += (c & 0xC0) != 0x80;
    // Names of 24 characters or more get no padding and push the columns right.
    name.append(chars < 24 ? 24 - chars : 0, ' ');
    std::printf("  %s %-12s PIN %s%s\n", name.c_str(), m.role.c_str(), m.pin.c_str(),
                m.is_active ? "" : "  (deaktiviert)");
  }
  return 0;
}

int cmd_create_venue(Settings& s, const Args& rest) {
  auto o = options(rest, {"code", "name", "owner-first-name", "owner-last-name", "owner-pin"});
  // All required options are checked before the PIN is read, so a usage error never waits on
  // stdin.
  auto code = required(o, "code"), name = required(o, "name"), first = required(o, "owner-first-name");
  auto pin = pin_option(o, "owner-pin");
  auto config = auth_config(s);
  store::Database db(s.db, 1);
  db.migrate();
  identity::PinHasher pins(config.pin_key, config.pin_cost);
  std::string venue_id, owner_id;
  // The venue is created in the global database first; its owner goes into the venue's own
  // database, which needs this id.
  db.with_global([&](store::GlobalDb& g) { venue_id = identity::create_venue(g, code, name); });
  try {
    db.with_venue(venue_id, [&](store::VenueDb& v) {
      identity::NewMember m;
      m.first_name = first;
      m.last_name = o.count("owner-last-name") ? o["owner-last-name"] : "";
      m.role = "owner";
      m.pin = pin;
      owner_id = identity::add_member(v, pins, m);
    });
  } catch (...) {
    // Nothing of a venue without its owner stays behind.
    demo::delete_venue(db, venue_id);
    // Rethrown so run_cli still reports the failure with a non-zero exit code.
    throw;
  }
  std::printf("venue %s created: venue id %s, owner id %s\n", identity::normal_venue_code(code)->c_str(),
              venue_id.c_str(), owner_id.c_str());
  return 0;
}

int cmd_set_pin(Settings& s, const Args& rest) {
  auto o = options(rest, {"venue", "staff", "pin"});
  // The lookup below uses the normalised code; an invalid one is answered with 422 and the code
  // rule's text.
  auto normal = identity::normal_venue_code(required(o, "venue"));
  if (!normal) throw http::HttpError(422, identity::kVenueCodeRule);
  const auto& code = *normal;
  auto staff = required(o, "staff");
  auto pin = pin_option(o, "pin");
  auto config = auth_config(s);
  store::Database db(s.db, 1);
  db.migrate();
  std::string venue_id;
  db.with_global([&](store::GlobalDb& g) {
    if (auto v = g.query_one("SELECT id FROM venues WHERE code = :c", {{"c", code}})) venue_id = v->str("id");
  });
  // No matching row leaves venue_id empty; run_cli reports the HttpError with exit code 1.
  if (venue_id.empty()) throw http::HttpError(404, "Es gibt kein Lokal mit dem Code " + code + ".");
  identity::PinHasher pins(config.pin_key, config.pin_cost);
  db.with_venue(venue_id, [&](store::VenueDb& v) { identity::set_pin(v, pins, staff, pin); });
  std::printf("PIN changed\n");
  return 0;
}

// Read-only: checks what is stored and changes nothing, not even the schema.
int cmd_verify_cashbook(Settings& s, const Args& rest) {
  auto o = options(rest, {"venue"});
  store::Database db(s.db, 1);
  std::vector<std::pair<std::string, std::string>> venues;  // id, code
  db.with_global([&](store::GlobalDb& g) {
    // Without --venue, code is nullopt and every venue is checked, ordered by code.
    const auto code = o.count("venue") ? identity::normal_venue_code(o["venue"]) : std::nullopt;
    if (o.count("venue") && !code) throw http::HttpError(422, identity::kVenueCodeRule);
    for (const auto& r : code ? g.query("SELECT id, code FROM venues WHERE code = :c", {{"c", *code}})
                              : g.query("SELECT id, code FROM venues ORDER BY code"))
      venues.emplace_back(r.str("id"), r.str("code"));
  });
  // Only with --venue is an empty list an error; a database with no venues prints nothing and
  // exits 0.
  if (o.count("venue") && venues.empty()) throw http::HttpError(404, "no venue with code " + o["venue"]);
  int broken = 0;
  for (const auto& [id, code] : venues) {
    db.with_venue(id, [&](store::VenueDb& v) {
      const auto check = finance::verify_cashbook(v);
      if (check.ok) {
        std::printf("%s: %lld entries, numbering and chain intact\n", code.c_str(),
                    static_cast<long long>(check.entries));
      } else {
        // Counts venues, not entries; each venue reports only its first broken entry.
        ++broken;
        std::printf("%s: BROKEN at entry %lld: %s\n", code.c_str(),
                    static_cast<long long>(check.first_broken_number.value_or(0)), check.problem.c_str());
      }
    });
  }
  // Exit 1 when at least one venue's cash book is broken.
  return broken == 0 ? 0 : 1;
}

// A subcommand: the name matched against the first argument, the usage text for help and errors,
// and the function run with settings and leftover arguments.
struct Command {
  const char* name;
  const char* usage;
  int (*run)(Settings&, const Args&);
};

// Help lists commands in this order; run_cli runs the first entry whose name matches.
const Command kCommands[] = {
    {"serve", "serve [settings]\n  Runs the venue service; prints \"listening on http://HOST:PORT\" first.", cmd_serve},
    {"migrate", "migrate [--db …]\n  Applies the SQL migrations not yet applied.", cmd_migrate},
    {"demo", "demo [--today yyyy-MM-dd] [settings]\n  Writes the demo venue DEMO (replacing an earlier one) and prints its people and PINs.", cmd_demo},
    {"create-venue",
     "create-venue --code CODE --name NAME --owner-first-name NAME [--owner-last-name NAME] [--owner-pin PIN]\n"
     "  Creates a venue with its owner; without --owner-pin the PIN is read from stdin.",
     cmd_create_venue},
    {"set-pin", "set-pin --venue CODE --staff STAFF_ID [--pin PIN]\n  Sets a member's six-digit PIN; without --pin it is read from stdin.", cmd_set_pin},
    {"routes", "routes\n  Prints every route: METHOD PATH ROLES.", cmd_routes},
    {"verify-cashbook",
     "verify-cashbook [--venue CODE]\n  Checks each venue's cash book (numbering, hash chain, balances); names the first "
     "broken entry and exits 1 when one is broken.",
     cmd_verify_cashbook},
};

void print_help() {
  std::printf("usage: quillet-service <command> [options]\n\ncommands:\n");
  for (const auto& c : kCommands) std::printf("  %s\n", c.usage);
  std::printf("\n%s", kSettingsHelp);
}

}  // namespace

int run_cli(int argc, char** argv) {
  Args args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    print_help();
    // No command at all is an error (exit 2); asked-for help succeeds.
    return args.empty() ? 2 : 0;
  }
  for (const auto& c : kCommands) {
    if (args[0] != c.name) continue;
    Args rest(args.begin() + 1, args.end());
    // Handled before settings are read, so help works even when the environment holds a bad value.
    for (const auto& a : rest) {
      if (a == "--help" || a == "-h") {
        std::printf("usage: quillet-service %s\n\n%s", c.usage, kSettingsHelp);
        return 0;
      }
    }
    try {
      Settings s = settings_from_environment();
      // Flags override the environment here; apply_flags throws std::invalid_argument, not
      // UsageError, so a bad setting ends with exit 1 and no usage line.
      rest = apply_flags(s, rest);
      return c.run(s, rest);
    } catch (const UsageError& e) {
      std::fprintf(stderr, "quillet-service %s: %s\nusage: quillet-service %s\n", c.name, e.what(), c.usage);
      return 2;
    } catch (const http::HttpError& e) {
      std::fprintf(stderr, "quillet-service %s: %s\n", c.name, e.what());
      return 1;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quillet-service %s: %s\n", c.name, e.what());
      return 1;
    }
  }
  std::fprintf(stderr, "quillet-service: unknown command \"%s\"\n\n", args[0].c_str());
  print_help();
  return 2;
}

}  // namespace quillet::app
