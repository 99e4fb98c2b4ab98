-- The venue's stock: articles with their quantities at the bar and in
-- storage, and the ledger of every change to them. Quantities are thousandths
-- of the article's unit (a 0.7 l bottle counted to the millilitre), money is
-- cents. An article's quantities always equal the sums of its movements; a
-- deleted article keeps its row (deleted_at set) so its history keeps a name.
CREATE TABLE stock_items (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  category TEXT NOT NULL,
  unit TEXT NOT NULL,
  bar_milli BIGINT NOT NULL CHECK (bar_milli >= 0),
  storage_milli BIGINT NOT NULL CHECK (storage_milli >= 0),
  min_stock_milli BIGINT NOT NULL CHECK (min_stock_milli >= 0),
  -- NULL while no purchase price is known
  cost_cents BIGINT,
  -- 0 when the article is not sold
  selling_cents BIGINT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  deleted_at TEXT
);
CREATE INDEX IF NOT EXISTS stock_items_by_name ON stock_items (venue_id, deleted_at, name);
CREATE TABLE stock_movements (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  item_id TEXT NOT NULL REFERENCES stock_items(id) ON DELETE CASCADE,
  -- delivery, manual_adjustment, pos_sale, item_created, item_deleted,
  -- recheck_count, schwund, …
  movement_type TEXT NOT NULL,
  bar_change_milli BIGINT NOT NULL,
  storage_change_milli BIGINT NOT NULL,
  reason TEXT NOT NULL,
  notes TEXT,
  staff_id TEXT,
  staff_name TEXT NOT NULL,
  occurred_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS stock_movements_by_time ON stock_movements (venue_id, occurred_at);
CREATE INDEX IF NOT EXISTS stock_movements_by_item ON stock_movements (venue_id, item_id, occurred_at);
