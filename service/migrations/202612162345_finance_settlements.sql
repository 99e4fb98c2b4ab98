-- Settlements of staff members per business day, their card payments, the
-- register closing reports (each correction a new version, the old ones
-- kept) and the finalised days with the cash-book entry each wrote.
CREATE TABLE settlements (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  staff_id TEXT NOT NULL,
  staff_name TEXT NOT NULL,
  business_date TEXT NOT NULL,
  -- draft, submitted, approved, rejected
  status TEXT NOT NULL,
  submitted_at TEXT,
  cash_total_cents BIGINT NOT NULL,
  ec_total_cents BIGINT NOT NULL,
  trinkgeld_cents BIGINT NOT NULL,
  gutscheine_cents BIGINT NOT NULL,
  storno_cents BIGINT NOT NULL,
  sonstiges_cents BIGINT NOT NULL,
  betrag_cents BIGINT NOT NULL,
  surcharge_cents BIGINT NOT NULL,
  endbetrag_cents BIGINT NOT NULL,
  kassendifferenz_cents BIGINT,
  time_to_complete_seconds BIGINT,
  notes TEXT NOT NULL,
  rejection_reason TEXT,
  decided_by TEXT,
  decided_at TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS settlements_by_day ON settlements (venue_id, business_date, created_at);
CREATE TABLE settlement_ec_transactions (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  settlement_id TEXT NOT NULL REFERENCES settlements(id) ON DELETE CASCADE,
  card_last_four TEXT,
  amount_cents BIGINT NOT NULL,
  seq INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS settlement_ec_by_settlement ON settlement_ec_transactions (venue_id, settlement_id, seq);
CREATE TABLE kassenschnitte (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  business_date TEXT NOT NULL,
  register_name TEXT NOT NULL,
  version INTEGER NOT NULL,
  total_revenue_cents BIGINT NOT NULL,
  total_ec_cents BIGINT NOT NULL,
  total_cash_cents BIGINT NOT NULL,
  total_storno_cents BIGINT NOT NULL,
  -- manual, photo_extraction
  source TEXT NOT NULL,
  image_id TEXT,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS kassenschnitte_version ON kassenschnitte (venue_id, business_date, register_name, version);
CREATE TABLE finalized_days (
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  business_date TEXT NOT NULL,
  cashbook_entry_id TEXT NOT NULL,
  finalized_at TEXT NOT NULL,
  finalized_by TEXT NOT NULL,
  PRIMARY KEY (venue_id, business_date)
);
