/*
 * HTTP handlers for the signed-in caller's notifications. The list is read from the store by the
 * caller's staff id and serialised as JSON; marking read updates the same rows and returns no
 * body.
 */
#include "notifications/inbox.hpp"

#include <nlohmann/json.hpp>

#include "http/json_value.hpp"
#include "notifications/notification_store.hpp"

namespace quillet::notifications {

namespace {

// The bell shows the latest; older entries are history nobody scrolls to.
constexpr std::size_t kBellEntries = 50;

}  // namespace

http::Response list_notifications(http::Context& ctx) {
  nlohmann::json list = nlohmann::json::array();
  // Newest first, capped at kBellEntries.
  for (const auto& n : notifications_of(ctx.db, ctx.caller.staff_id, kBellEntries)) {
    // Missing message or link become JSON null instead of being left out.
    list.push_back({{"id", n.id},
                    {"type", n.type},
                    {"title", n.title},
                    {"message", http::or_null(n.message)},
                    {"created_at", n.created_at},
                    {"is_read", n.is_read},
                    {"action_url", http::or_null(n.action_url)}});
  }
  return http::Response::json({{"notifications", std::move(list)}});
}

http::Response mark_notifications_read(http::Context& ctx) {
  // Marks every unread row of the caller's; calling it again changes nothing.
  mark_all_read(ctx.db, ctx.caller.staff_id);
  return http::Response::no_content();
}

}  // namespace quillet::notifications
