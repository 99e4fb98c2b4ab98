-- The daily till: one business day per venue and business date (opening it
-- twice breaks the unique key, so two parallel openings make one day), the
-- till's movements and the day's external costs.
CREATE TABLE till_business_days (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  business_date TEXT NOT NULL,
  -- open, needs_review (left open when a later day was opened), closed
  status TEXT NOT NULL,
  starting_float_cents BIGINT NOT NULL,
  opened_by TEXT NOT NULL,
  opened_at TEXT NOT NULL,
  closed_by TEXT,
  closed_at TEXT,
  -- the physical count at closing; NULL when the day was closed without one
  counted_drawer_cents BIGINT
);
CREATE UNIQUE INDEX IF NOT EXISTS till_business_days_date ON till_business_days (venue_id, business_date);
CREATE TABLE till_cash_entries (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  business_day_id TEXT NOT NULL REFERENCES till_business_days(id) ON DELETE CASCADE,
  -- bar_cash, payout
  source_type TEXT NOT NULL,
  amount_cents BIGINT NOT NULL CHECK (amount_cents > 0),
  note TEXT,
  -- 1 when a payout also counts as a cost of the day
  counts_as_cost INTEGER NOT NULL,
  cost_category TEXT,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS till_cash_entries_by_day ON till_cash_entries (venue_id, business_day_id, created_at);
CREATE TABLE till_extra_costs (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  business_day_id TEXT NOT NULL REFERENCES till_business_days(id) ON DELETE CASCADE,
  label TEXT NOT NULL,
  amount_cents BIGINT NOT NULL CHECK (amount_cents > 0),
  -- wareneinkauf_extern, gebuehren_abgaben, personal_extern, sonstiges
  category TEXT NOT NULL,
  -- privat, bank, kasse
  paid_from TEXT NOT NULL,
  note TEXT,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS till_extra_costs_by_day ON till_extra_costs (venue_id, business_day_id, created_at);
