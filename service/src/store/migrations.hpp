#pragma once
// Versioned SQL migrations, compiled into the binary from service/migrations
// (one file per version, "NNNN_name.sql", applied in file-name order; the
// same files run on SQLite and PostgreSQL).
#include <string>
#include <vector>

namespace quillet::store {

struct Migration {
  std::string name;  // "0001_core.sql"
  std::string sql;
};

const std::vector<Migration>& embedded_migrations();

// Splits a migration into statements at semicolons that end a line; comments
// ("-- …" lines) are dropped. Migrations keep to plain DDL/DML for this.
std::vector<std::string> split_statements(const std::string& sql);

}  // namespace quillet::store
