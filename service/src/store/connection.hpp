#pragma once
// One pooled database session. Private to the store: handlers reach it only
// through VenueDb / GlobalDb.
#include <soci/session.h>

#include "store/database.hpp"

namespace quillet::store {

class Connection {
 public:
  soci::session session;
  Backend backend = Backend::sqlite;
  int tx_depth = 0;
};

}  // namespace quillet::store
