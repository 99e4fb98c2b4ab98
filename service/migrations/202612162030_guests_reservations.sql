-- Guest areas and their tables (the floor plan), the weekly opening times
-- with single-day overrides, and the reservations with their history. Guest
-- areas are not the work areas of the shift plan.
CREATE TABLE res_areas (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  is_online INTEGER NOT NULL DEFAULT 1,
  position INTEGER NOT NULL,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS res_areas_by_venue ON res_areas (venue_id, position);

CREATE TABLE res_tables (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  area_id TEXT NOT NULL REFERENCES res_areas(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  min_capacity INTEGER NOT NULL,
  max_capacity INTEGER NOT NULL,
  is_online INTEGER NOT NULL DEFAULT 1,
  -- top-left corner on the floor-plan canvas; empty until first placed
  pos_x INTEGER,
  pos_y INTEGER,
  -- rect, round or square
  shape TEXT NOT NULL DEFAULT 'rect',
  position INTEGER NOT NULL,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS res_tables_by_area ON res_tables (venue_id, area_id, position);

-- Weekday 0 = Monday. A weekday without a row is a rest day; a closing time
-- at or before the opening time lies on the next day.
CREATE TABLE res_open_times (
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  weekday INTEGER NOT NULL,
  opens TEXT NOT NULL,
  closes TEXT NOT NULL,
  PRIMARY KEY (venue_id, weekday, opens)
);

-- status: ruhetag, gesperrt or open (open with a note keeps the regular hours)
CREATE TABLE res_day_overrides (
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  day TEXT NOT NULL,
  status TEXT NOT NULL,
  note TEXT,
  updated_by TEXT,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (venue_id, day)
);

-- starts_at is the venue's wall-clock time without offset; start_min and
-- end_min count minutes of that wall clock since 1970-01-01, so that
-- overlapping bookings are one indexed comparison, across midnight too.
-- A cancelled reservation stays, with its history.
CREATE TABLE reservations (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  starts_at TEXT NOT NULL,
  res_date TEXT NOT NULL,
  start_min BIGINT NOT NULL,
  end_min BIGINT NOT NULL,
  duration_minutes INTEGER NOT NULL,
  party_size INTEGER NOT NULL,
  -- pending, confirmed, rejected, cancelled
  status TEXT NOT NULL,
  -- widget, staff, whatsapp, phone, other
  source TEXT NOT NULL,
  area_id TEXT REFERENCES res_areas(id),
  table_id TEXT REFERENCES res_tables(id),
  guest_salutation TEXT,
  guest_first_name TEXT NOT NULL,
  guest_last_name TEXT NOT NULL,
  guest_phone TEXT,
  guest_email TEXT,
  -- the telephone number's digits: how visits of one guest are counted
  guest_key TEXT,
  guest_tags TEXT NOT NULL DEFAULT '[]',
  email_opt_in INTEGER NOT NULL DEFAULT 0,
  notes TEXT,
  decline_reason TEXT,
  created_by TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS reservations_by_day ON reservations (venue_id, res_date, starts_at);
CREATE INDEX IF NOT EXISTS reservations_by_start ON reservations (venue_id, start_min);
CREATE INDEX IF NOT EXISTS reservations_by_guest ON reservations (venue_id, guest_key, start_min);

CREATE TABLE reservation_events (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  reservation_id TEXT NOT NULL REFERENCES reservations(id) ON DELETE CASCADE,
  -- created, changed, confirmed, rejected, cancelled
  action TEXT NOT NULL,
  from_status TEXT,
  to_status TEXT NOT NULL,
  note TEXT,
  actor_id TEXT,
  at TEXT NOT NULL,
  seq INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS reservation_events_by_reservation
  ON reservation_events (venue_id, reservation_id, seq);
