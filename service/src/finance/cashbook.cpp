/*
 * Serves the cash book's HTTP routes: a month's entries, the balance kept on the head row, revenue
 * per business day, voids, corrections and the DATEV CSV. A void or a correction runs in one
 * transaction. It loads the original, refuses reversal entries, folds in the original's earlier
 * corrections, and appends exactly one new entry through append_entry, so no entry is ever
 * updated. Revenue is the income_cents of every entry in the range, so a storno's negative amounts
 * cancel the original's takings on the same business day.
 */
#include "finance/cashbook.hpp"

#include <map>

#include "finance/business_day.hpp"
#include "finance/cashbook_json.hpp"
#include "finance/cashbook_rules.hpp"
#include "finance/cashbook_store.hpp"
#include "finance/datev_export.hpp"
#include "finance/export_log.hpp"
#include "http/http_error.hpp"
#include "http/input.hpp"
#include "http/json_body.hpp"
#include "http/json_value.hpp"

namespace quillet::finance {

namespace {

constexpr std::size_t kReasonMax = 300;
// Far above any till's day, far below an overflow of the running balance.
constexpr std::int64_t kMaxAmountCents = 100'000'000;

std::string required_month(const http::Request& req) {
  const auto month = req.query_value("month");
  if (!month) http::invalid("month", "Monat fehlt (JJJJ-MM).");
  return *month;
}

// Income per business day in the range, from every entry (voids and
// corrections count with their sign).
std::map<std::string, std::int64_t> income_by_day(http::Context& ctx) {
  // The map is keyed by business_date text, so revenue_daily lists days in ascending order.
  const auto range = http::required_day_range(ctx.req, "date_from", "date_to");
  std::map<std::string, std::int64_t> days;
  for (const auto& e : entries_between(ctx.db, range.first, range.last))
    if (e.income_cents() != 0) days[e.business_date] += e.income_cents();
  return days;
}

CashEntry original_for_reversal(http::Context& ctx) {
  auto original = find_entry(ctx.db, ctx.req.param("id"));
  if (!original) http::fail(404, "Diesen Kassenbucheintrag gibt es nicht.");
  // Refusing reversals of reversals keeps every void and correction pointing straight at an
  // original, so current_amounts finds them all with one query by reverses_entry_id.
  if (original->reverses_entry_id)
    http::fail(409, "Storno- und Korrektureinträge werden nicht selbst storniert oder korrigiert; "
                    "bitte den ursprünglichen Eintrag wählen.");
  return *original;
}

Finaliser finaliser_of(const http::Context& ctx) {
  return {ctx.caller.staff_id, ctx.caller.display_name};
}

// The original's amounts with its corrections so far; 409 when it was voided.
Amounts current_amounts(http::Context& ctx, const CashEntry& original) {
  auto now = amounts_of(original);
  // For example, an original with bar 10000 and one korrektur of +2000 gives a current bar of
  // 12000; any storno among the reversals ends the request with 409.
  for (const auto& r : entries_reversing(ctx.db, original.id)) {
    if (r.entry_type == "storno") http::fail(409, "Dieser Eintrag ist bereits storniert.");
    now = plus(now, amounts_of(r));
  }
  return now;
}

}  // namespace

http::Response list_entries(http::Context& ctx) {
  const auto month = month_days(required_month(ctx.req));
  auto list = nlohmann::json::array();
  for (const auto& e : entries_between(ctx.db, month.first, month.last)) list.push_back(entry_json(e));
  return http::Response::json({{"entries", std::move(list)}});
}

http::Response balance(http::Context& ctx) {
  const auto b = cash_balance(ctx.db);
  // For an empty book, cash_balance leaves the number and date unset, and or_null turns them into
  // null.
  return http::Response::json({{"kassenbestand_cents", b.balance_cents},
                               {"last_entry_number", http::or_null(b.last_entry_number)},
                               {"last_entry_date", http::or_null(b.last_entry_date)}});
}

http::Response revenue_summary(http::Context& ctx) {
  std::int64_t total = 0;
  const auto days = income_by_day(ctx);
  for (const auto& [day, cents] : days) total += cents;
  // The euro figure is for display only; total_revenue_cents carries the exact sum.
  return http::Response::json({{"days_with_data", days.size()},
                               {"total_revenue", euros(total)},
                               {"total_revenue_cents", total}});
}

http::Response revenue_daily(http::Context& ctx) {
  auto list = nlohmann::json::array();
  for (const auto& [day, cents] : income_by_day(ctx))
    list.push_back({{"date", day}, {"total_revenue", euros(cents)}, {"total_revenue_cents", cents}});
  return http::Response::json({{"days", std::move(list)}});
}

http::Response void_entry(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const auto reason = http::required_text(body, "reason", kReasonMax);
  CashEntry written;
  // The original, its earlier reversals and the new entry are all read and written inside one
  // transaction, and append_entry joins it.
  ctx.db.transaction([&] {
    const auto original = original_for_reversal(ctx);
    written = append_entry(ctx.db, void_of(original, current_amounts(ctx, original), reason),
                           finaliser_of(ctx));
  });
  return http::Response::json(entry_json(written), 201);
}

http::Response correct_entry(http::Context& ctx) {
  const auto body = http::json_body(ctx.req);
  const auto reason = http::required_text(body, "reason", kReasonMax);
  CashEntry written;
  ctx.db.transaction([&] {
    const auto original = original_for_reversal(ctx);
    const auto now = current_amounts(ctx, original);
    // Each wanted amount is read within 0 and kMaxAmountCents, with the current amount passed
    // along, so a correction can bring an amount to zero but never below it.
    const auto read = [&](const char* field, std::int64_t current) {
      return http::int_in_range(body, field, current, 0, kMaxAmountCents);
    };
    Amounts wanted{read("einnahmen_bar_cents", now.bar_cents),
                   read("einnahmen_ec_cents", now.ec_cents),
                   read("einnahmen_kreditkarte_cents", now.kreditkarte_cents),
                   read("einnahmen_auf_rechnung_cents", now.auf_rechnung_cents),
                   read("einnahmen_gutschein_cents", now.gutschein_cents),
                   read("ausgaben_cents", now.ausgaben_cents)};
    // The change is wanted minus current for each amount: current bar 12000 and wanted 11500 give
    // a korrektur with bar −500.
    const auto change = correction_of(original, now, wanted, reason);
    // A request whose six wanted amounts all equal the current ones is refused and reported under
    // the first amount field's name.
    if (change.bar_cents == 0 && change.ec_cents == 0 &&
        change.kreditkarte_cents == 0 && change.auf_rechnung_cents == 0 &&
        change.gutschein_cents == 0 && change.ausgaben_cents == 0)
      http::invalid("einnahmen_bar_cents", "Die Korrektur ändert keinen Betrag.");
    written = append_entry(ctx.db, change, finaliser_of(ctx));
  });
  return http::Response::json(entry_json(written), 201);
}

http::Response datev_export(http::Context& ctx) {
  const auto range = http::required_day_range(ctx.req, "from", "to", 400);
  // The range given by from and to selects the entries; the current instant is passed along with
  // it.
  const auto text = datev_cashbook_text({range.first, range.last, store::now_instant()},
                                        entries_between(ctx.db, range.first, range.last));
  auto answer = http::Response::bytes(text, "text/csv; charset=utf-8");
  answer.set_header("Content-Disposition", "attachment; filename=\"Kassenbuch_DATEV_" + range.first +
                                               "_" + range.last + ".csv\"");
  // The export is logged after the CSV text has been built.
  record_export(ctx, export_type::datev);
  return answer;
}

}  // namespace quillet::finance
