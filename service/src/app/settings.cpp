/*
 * Builds Settings from QUILLET_ environment variables and then from command-line flags; both go
 * through set(), which parses each named value, so a flag applied later replaces the variable.
 * apply_flags hands back every argument it does not recognise, for the command to parse.
 * effective_key_dir and split_listen derive the key directory and the host and port from the
 * result.
 */
#include "app/settings.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quillet::app {

namespace {

// Splits on commas, trims spaces and tabs at both ends and slashes at the end, and skips empty
// items: " a/ ,, b" gives "a" and "b".
std::vector<std::string> split_list(const std::string& text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  // "<=" lets an empty text, or one ending in a comma, reach a last empty item, which is then
  // skipped.
  while (pos <= text.size()) {
    auto comma = text.find(',', pos);
    auto item = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    auto b = item.find_first_not_of(" \t"), e = item.find_last_not_of(" \t/");
    if (b != std::string::npos) out.push_back(item.substr(b, e - b + 1));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return out;
}

std::int64_t to_number(const std::string& name, const std::string& value) {
  try {
    std::size_t used = 0;
    // stoll throws on text without digits or out of range; both fall to the message below, as do
    // "12x" (used stops at 2) and "0" (not positive).
    auto n = std::stoll(value, &used);
    if (used == value.size() && n > 0) return n;
  } catch (const std::exception&) {
  }
  throw std::invalid_argument(name + " must be a positive whole number, not \"" + value + "\"");
}

// Names not listed here are ignored; both callers pass only names from their own lists.
void set(Settings& s, const std::string& name, const std::string& value) {
  if (name == "db") s.db = value;
  else if (name == "listen") s.listen = value;
  else if (name == "ui-dir") s.ui_dir = value;
  else if (name == "token-ttl") s.token_ttl = to_number(name, value);
  else if (name == "key-dir") s.key_dir = value;
  else if (name == "cors-origins") s.cors_origins = split_list(value);
  else if (name == "pin-hash-cost") s.pin_hash_cost = value;
  else if (name == "max-body-mb") s.max_body_mb = std::size_t(to_number(name, value));
  else if (name == "workers") s.workers = std::size_t(to_number(name, value));
}

}  // namespace

Settings settings_from_environment() {
  Settings s;
  const std::pair<const char*, const char*> vars[] = {
      {"QUILLET_DB", "db"},           {"QUILLET_LISTEN", "listen"},
      {"QUILLET_UI_DIR", "ui-dir"},   {"QUILLET_TOKEN_TTL", "token-ttl"},
      {"QUILLET_KEY_DIR", "key-dir"}, {"QUILLET_CORS_ORIGINS", "cors-origins"},
      {"QUILLET_PIN_HASH_COST", "pin-hash-cost"}, {"QUILLET_MAX_BODY_MB", "max-body-mb"},
      {"QUILLET_WORKERS", "workers"}};
  for (const auto& [var, name] : vars) {
    const char* v = std::getenv(var);
    // An unset or empty variable keeps the default.
    if (v && *v) set(s, name, v);
  }
  // Taken even when empty; auth_config treats an empty key as not given and reads the key file
  // instead.
  if (const char* k = std::getenv("QUILLET_TOKEN_KEY")) s.token_key = k;
  if (const char* k = std::getenv("QUILLET_PIN_KEY")) s.pin_key = k;
  return s;
}

std::vector<std::string> apply_flags(Settings& s, const std::vector<std::string>& args) {
  static const std::vector<std::string> known = {"db",       "listen",        "ui-dir",
                                                 "token-ttl", "key-dir",      "cors-origins",
                                                 "pin-hash-cost", "max-body-mb", "workers"};
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& a = args[i];
    auto eq = a.find('=');
    // An argument not starting with "--" gets the empty name, which is never known, so it passes
    // through, as do a command's own options such as "--today".
    std::string name = a.rfind("--", 0) == 0 ? a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2) : "";
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      rest.push_back(a);  // a command's own argument
      continue;
    }
    if (eq != std::string::npos) {
      set(s, name, a.substr(eq + 1));
    } else {
      // Throws std::invalid_argument, which run_cli reports with exit code 1.
      if (i + 1 >= args.size()) throw std::invalid_argument("--" + name + " needs a value");
      set(s, name, args[++i]);
    }
  }
  return rest;
}

std::string effective_key_dir(const Settings& s) {
  if (!s.key_dir.empty()) return s.key_dir;
  // A PostgreSQL URL has no useful parent directory, so keys go to var/; "var/quillet.db" gives
  // "var" and a bare "quillet.db" gives ".".
  bool postgres = s.db.rfind("postgresql://", 0) == 0 || s.db.rfind("postgres://", 0) == 0;
  if (postgres) return "var";
  auto parent = std::filesystem::path(s.db).parent_path();
  return parent.empty() ? "." : parent.string();
}

void split_listen(const std::string& listen, std::string& host, std::uint16_t& port) {
  // rfind takes the last colon, so an IPv6 host keeps its inner colons: "[::1]:8780" gives host
  // "::1" and port 8780.
  auto colon = listen.rfind(':');
  // A colon at 0 means an empty host, so ":8780" is refused.
  if (colon == std::string::npos || colon == 0) throw std::invalid_argument("listen address must be HOST:PORT, not \"" + listen + "\"");
  host = listen.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  try {
    std::size_t used = 0;
    auto p = std::stoul(listen.substr(colon + 1), &used);
    // The whole port text must be consumed and the port at most 65535; 0 is accepted. This throw
    // only reaches the catch below, which replaces it with the full message.
    if (used != listen.size() - colon - 1 || p > 65535) throw std::invalid_argument("");
    port = std::uint16_t(p);
  } catch (const std::exception&) {
    throw std::invalid_argument("listen address must be HOST:PORT, not \"" + listen + "\"");
  }
}

const char* const kSettingsHelp =
    "Settings (flag, or environment variable):\n"
    "  --db PATH|URL          QUILLET_DB            SQLite file (default var/quillet.db) or postgresql://…\n"
    "  --listen HOST:PORT     QUILLET_LISTEN        default 127.0.0.1:8780; port 0 picks a free port\n"
    "  --ui-dir DIR           QUILLET_UI_DIR        also serve the built interface from DIR\n"
    "  --token-ttl SECONDS    QUILLET_TOKEN_TTL     token lifetime (default 43200)\n"
    "  --cors-origins LIST    QUILLET_CORS_ORIGINS  comma-separated origins allowed to call the API\n"
    "  --pin-hash-cost COST   QUILLET_PIN_HASH_COST interactive (default), moderate, sensitive, min\n"
    "  --key-dir DIR          QUILLET_KEY_DIR       where token.key and pin.key live (default: beside\n"
    "                                               the SQLite file; var/ for PostgreSQL)\n"
    "  --max-body-mb N        QUILLET_MAX_BODY_MB   largest request body (default 16)\n"
    "  --workers N            QUILLET_WORKERS       request worker threads (default 8)\n"
    "                         QUILLET_TOKEN_KEY     token signing key (else KEY_DIR/token.key)\n"
    "                         QUILLET_PIN_KEY       PIN lookup key (else KEY_DIR/pin.key)\n";

}  // namespace quillet::app
