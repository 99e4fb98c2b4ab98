#pragma once
// Settings: command-line flags, each with an environment variable; a flag
// wins over the variable, the variable over the default. Keys are taken only
// from the environment or their key files, never from flags (command lines
// are visible to every user of the machine).
#include <cstdint>
#include <string>
#include <vector>

namespace quillet::app {

struct Settings {
  std::string db = "var/quillet.db";          // QUILLET_DB, --db
  std::string listen = "127.0.0.1:8780";      // QUILLET_LISTEN, --listen
  std::string ui_dir;                         // QUILLET_UI_DIR, --ui-dir
  std::int64_t token_ttl = 43200;             // QUILLET_TOKEN_TTL, --token-ttl (seconds)
  std::string token_key;                      // QUILLET_TOKEN_KEY, else key_dir/token.key
  std::string pin_key;                        // QUILLET_PIN_KEY, else key_dir/pin.key
  std::string key_dir;                        // QUILLET_KEY_DIR, --key-dir; default below
  std::vector<std::string> cors_origins;      // QUILLET_CORS_ORIGINS, --cors-origins
  std::string pin_hash_cost = "interactive";  // QUILLET_PIN_HASH_COST, --pin-hash-cost
  std::size_t max_body_mb = 16;               // QUILLET_MAX_BODY_MB, --max-body-mb
  std::size_t workers = 8;                    // QUILLET_WORKERS, --workers
};

Settings settings_from_environment();

// Applies "--name value" / "--name=value" flags in args; returns what is not a
// setting flag (command-specific arguments). Throws std::invalid_argument.
std::vector<std::string> apply_flags(Settings& s, const std::vector<std::string>& args);

// Where key files live unless QUILLET_KEY_DIR says otherwise: beside the
// SQLite database file (so a database and its keys move together), or var/
// for PostgreSQL.
std::string effective_key_dir(const Settings& s);

// "host:port" → host and port; throws std::invalid_argument.
void split_listen(const std::string& listen, std::string& host, std::uint16_t& port);

extern const char* const kSettingsHelp;

}  // namespace quillet::app
