-- Venues and their members. Every venue-owned table carries venue_id.
-- Column types: ids TEXT (128-bit random hex), days TEXT yyyy-MM-dd,
-- instants TEXT yyyy-MM-ddTHH:MM:SSZ, money BIGINT cents, booleans INTEGER 0/1.

CREATE TABLE venues (
  id TEXT PRIMARY KEY,
  code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  timezone TEXT NOT NULL DEFAULT 'Europe/Berlin',
  created_at TEXT NOT NULL
);

CREATE TABLE staff (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id),
  first_name TEXT NOT NULL,
  last_name TEXT NOT NULL DEFAULT '',
  display_name TEXT NOT NULL,
  role TEXT NOT NULL CHECK (role IN ('owner', 'super_admin', 'manager', 'staff', 'buchhaltung',
    'finance', 'server', 'bartender', 'cook', 'security', 'barback', 'system')),
  is_active INTEGER NOT NULL DEFAULT 1,
  role_label TEXT,
  avatar_url TEXT,
  sort_order INTEGER,
  email TEXT,
  phone TEXT,
  language TEXT NOT NULL DEFAULT 'de',
  employment_type TEXT,
  contract_type TEXT,
  weekly_hours DOUBLE PRECISION,
  arbeitsbereich TEXT,
  hourly_rate_cents BIGINT,
  monthly_salary_cents BIGINT,
  vacation_days INTEGER,
  rate_confirmed INTEGER NOT NULL DEFAULT 0,
  warenwirtschaft_access INTEGER NOT NULL DEFAULT 0,
  start_date TEXT,
  -- Argon2id hash of the PIN, and HMAC-SHA256(pin_key, venue_id:pin) in hex so
  -- that a sign-in without a person finds the member with one indexed read.
  pin_hash TEXT NOT NULL,
  pin_lookup TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);

CREATE INDEX staff_by_venue ON staff (venue_id);
CREATE UNIQUE INDEX staff_pin_lookup ON staff (venue_id, pin_lookup);
