-- The venue's suppliers and their catalogues. A catalogue product's price is
-- the purchase price per unit in cents; allergens are German names joined by
-- "|" (the catalogue is read whole, never searched by allergen).
CREATE TABLE stock_suppliers (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  city TEXT,
  country TEXT,
  contact_email TEXT,
  contact_phone TEXT,
  website TEXT,
  notes TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS stock_suppliers_by_name ON stock_suppliers (venue_id, name);
CREATE TABLE stock_supplier_products (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  supplier_id TEXT NOT NULL REFERENCES stock_suppliers(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  category TEXT,
  article_number TEXT,
  unit_size TEXT,
  unit_type TEXT,
  price_cents BIGINT NOT NULL CHECK (price_cents >= 0),
  is_active INTEGER NOT NULL,
  allergens TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS stock_supplier_products_by_supplier ON stock_supplier_products (venue_id, supplier_id, name);
