-- The bound cash book: entries are only ever added. Each venue numbers its
-- entries without gaps, and each entry carries the hash of its predecessor
-- and its own, so that a later change to any row breaks the chain.
CREATE TABLE cashbook_entries (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  entry_number BIGINT NOT NULL,
  business_date TEXT NOT NULL,
  -- tagesabschluss, ausgabe, einlage, storno, korrektur
  entry_type TEXT NOT NULL,
  description TEXT NOT NULL,
  einnahmen_bar_cents BIGINT NOT NULL,
  einnahmen_ec_cents BIGINT NOT NULL,
  einnahmen_kreditkarte_cents BIGINT NOT NULL,
  einnahmen_auf_rechnung_cents BIGINT NOT NULL,
  einnahmen_gutschein_cents BIGINT NOT NULL,
  ausgaben_cents BIGINT NOT NULL,
  kassenbestand_nachher_cents BIGINT NOT NULL,
  -- the entry a void or a correction refers to
  reverses_entry_id TEXT,
  -- settlement ids joined by ","
  settlement_ids TEXT NOT NULL,
  kassenschnitt_id TEXT,
  finalized_at TEXT NOT NULL,
  finalized_by TEXT NOT NULL,
  finalized_by_name TEXT NOT NULL,
  prev_hash TEXT NOT NULL,
  entry_hash TEXT NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS cashbook_entries_number ON cashbook_entries (venue_id, entry_number);
CREATE INDEX IF NOT EXISTS cashbook_entries_by_day ON cashbook_entries (venue_id, business_date, entry_number);
-- One row per venue: the last number, hash and balance. Appends lock it, so
-- parallel appends of one venue queue and take consecutive numbers.
CREATE TABLE cashbook_heads (
  venue_id TEXT PRIMARY KEY REFERENCES venues(id) ON DELETE CASCADE,
  last_number BIGINT NOT NULL,
  last_hash TEXT NOT NULL,
  balance_cents BIGINT NOT NULL
);
-- Purchases paid from the till (cash) or with the venue's card.
CREATE TABLE finance_purchases (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  created_at TEXT NOT NULL,
  business_date TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  staff_name TEXT NOT NULL,
  description TEXT NOT NULL,
  amount_cents BIGINT NOT NULL,
  -- cash, card
  payment_method TEXT NOT NULL,
  category TEXT NOT NULL,
  receipt_image_id TEXT,
  cashbook_entry_id TEXT
);
CREATE INDEX IF NOT EXISTS finance_purchases_by_day ON finance_purchases (venue_id, business_date, created_at);
-- Receipt and closing-report photos, kept as the service received them.
CREATE TABLE finance_images (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  content_type TEXT NOT NULL,
  size_bytes BIGINT NOT NULL,
  content_base64 TEXT NOT NULL,
  uploaded_by TEXT NOT NULL,
  uploaded_at TEXT NOT NULL
);
