-- Staff records: personal, address, tax, social-security and bank details
-- (read only through the management profile), the phone number waiting for
-- its owner's confirmation, and the activity named when a person was hired.
ALTER TABLE staff ADD COLUMN activity TEXT;
ALTER TABLE staff ADD COLUMN date_of_birth TEXT;
ALTER TABLE staff ADD COLUMN gender TEXT;
ALTER TABLE staff ADD COLUMN nationality TEXT;
ALTER TABLE staff ADD COLUMN address_street TEXT;
ALTER TABLE staff ADD COLUMN address_number TEXT;
ALTER TABLE staff ADD COLUMN address_zip TEXT;
ALTER TABLE staff ADD COLUMN address_city TEXT;
ALTER TABLE staff ADD COLUMN address_country TEXT;
ALTER TABLE staff ADD COLUMN tax_id TEXT;
ALTER TABLE staff ADD COLUMN social_security_nr TEXT;
ALTER TABLE staff ADD COLUMN health_insurance TEXT;
ALTER TABLE staff ADD COLUMN health_insurance_name TEXT;
ALTER TABLE staff ADD COLUMN iban TEXT;
ALTER TABLE staff ADD COLUMN bic TEXT;
ALTER TABLE staff ADD COLUMN bank_name TEXT;
ALTER TABLE staff ADD COLUMN phone_verified INTEGER NOT NULL DEFAULT 0;
ALTER TABLE staff ADD COLUMN phone_pending TEXT;

-- Who decided an absence: management's own entries are approved at once,
-- a person's request for themselves waits.
ALTER TABLE absences ADD COLUMN status TEXT NOT NULL DEFAULT 'approved';
ALTER TABLE absences ADD COLUMN is_paid INTEGER NOT NULL DEFAULT 1;

-- One declared availability per person and day: "available", "partial" or
-- "unavailable".
CREATE TABLE availabilities (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  staff_id TEXT NOT NULL REFERENCES staff(id) ON DELETE CASCADE,
  day TEXT NOT NULL,
  availability TEXT NOT NULL,
  set_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS availabilities_one_per_day ON availabilities (venue_id, staff_id, day);
CREATE INDEX IF NOT EXISTS availabilities_by_day ON availabilities (venue_id, day);

-- Invitation codes: unique across venues, since the companion app sends the
-- code together with the venue code it scanned.
CREATE TABLE staff_invitations (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  code TEXT NOT NULL UNIQUE,
  role TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'pending',
  created_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  expires_at TEXT NOT NULL,
  used_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  used_at TEXT
);
CREATE INDEX IF NOT EXISTS staff_invitations_by_venue ON staff_invitations (venue_id, created_at);
