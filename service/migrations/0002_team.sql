-- Team and working time: shifts with their assignments, absences, coverage
-- requests, clock entries with correction requests and their audit trail.
-- Days "yyyy-MM-dd" and times "HH:MM" are the venue's wall clock, instants
-- are UTC "yyyy-MM-ddTHH:MM:SSZ".

CREATE TABLE shifts (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  shift_date TEXT NOT NULL,
  start_time TEXT NOT NULL,
  end_time TEXT NOT NULL,
  shift_type TEXT NOT NULL,
  required_count INTEGER NOT NULL DEFAULT 1,
  break_minutes INTEGER NOT NULL DEFAULT 0,
  notes TEXT,
  status TEXT NOT NULL DEFAULT 'draft',
  version INTEGER NOT NULL DEFAULT 1,
  -- set by a client that may retry a creation: a repeated key returns the
  -- shift created the first time instead of a duplicate
  request_key TEXT,
  created_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX shifts_by_day ON shifts (venue_id, shift_date);
CREATE UNIQUE INDEX shifts_by_request_key ON shifts (venue_id, request_key);

CREATE TABLE shift_assignments (
  shift_id TEXT NOT NULL REFERENCES shifts(id) ON DELETE CASCADE,
  staff_id TEXT NOT NULL REFERENCES staff(id) ON DELETE CASCADE,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  -- order of assignment: the first assignee is the shift's main person
  seq INTEGER NOT NULL,
  assigned_at TEXT NOT NULL,
  PRIMARY KEY (shift_id, staff_id)
);
CREATE INDEX shift_assignments_by_staff ON shift_assignments (venue_id, staff_id);

CREATE TABLE absences (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  staff_id TEXT NOT NULL REFERENCES staff(id) ON DELETE CASCADE,
  absence_type TEXT NOT NULL,
  start_date TEXT NOT NULL,
  end_date TEXT NOT NULL,
  notes TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX absences_by_range ON absences (venue_id, start_date, end_date);

CREATE TABLE coverage_requests (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  shift_id TEXT NOT NULL REFERENCES shifts(id) ON DELETE CASCADE,
  -- "release": the requester gives the shift away (to claimant_id when a
  -- colleague offered to take it), "claim": the requester takes it over
  request_type TEXT NOT NULL,
  requester_id TEXT NOT NULL REFERENCES staff(id) ON DELETE CASCADE,
  claimant_id TEXT REFERENCES staff(id) ON DELETE SET NULL,
  status TEXT NOT NULL DEFAULT 'pending',
  reason TEXT,
  manager_notes TEXT,
  decided_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  decided_at TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX coverage_requests_by_status ON coverage_requests (venue_id, status);

CREATE TABLE clock_entries (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  staff_id TEXT NOT NULL REFERENCES staff(id) ON DELETE CASCADE,
  -- the planned shift, NULL for unplanned work (or when the shift was deleted)
  shift_id TEXT REFERENCES shifts(id) ON DELETE SET NULL,
  work_date TEXT NOT NULL,
  clock_in TEXT NOT NULL,
  clock_out TEXT,
  break_minutes INTEGER NOT NULL DEFAULT 0,
  status TEXT NOT NULL,
  is_auto_clock_in INTEGER NOT NULL DEFAULT 0,
  notes TEXT,
  reviewed_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  reviewed_at TEXT,
  review_reason TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX clock_entries_by_day ON clock_entries (venue_id, work_date);
CREATE INDEX clock_entries_by_status ON clock_entries (venue_id, status);
CREATE INDEX clock_entries_by_shift ON clock_entries (venue_id, shift_id);

CREATE TABLE clock_corrections (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  entry_id TEXT NOT NULL REFERENCES clock_entries(id) ON DELETE CASCADE,
  before_clock_in TEXT,
  before_clock_out TEXT,
  after_clock_in TEXT NOT NULL,
  after_clock_out TEXT,
  reason TEXT NOT NULL,
  is_automatic INTEGER NOT NULL DEFAULT 0,
  -- NULL when the service raised it (forgotten clock-out)
  requested_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  status TEXT NOT NULL DEFAULT 'pending',
  decided_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  decided_at TEXT,
  decision_reason TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX clock_corrections_by_status ON clock_corrections (venue_id, status);
CREATE INDEX clock_corrections_by_entry ON clock_corrections (venue_id, entry_id);

-- Who changed which clock entry, when, from what to what, and why.
CREATE TABLE clock_audit (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  entry_id TEXT NOT NULL REFERENCES clock_entries(id) ON DELETE CASCADE,
  action TEXT NOT NULL,
  changed_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  changed_at TEXT NOT NULL,
  before_status TEXT,
  after_status TEXT,
  before_clock_in TEXT,
  before_clock_out TEXT,
  after_clock_in TEXT,
  after_clock_out TEXT,
  reason TEXT
);
CREATE INDEX clock_audit_by_entry ON clock_audit (venue_id, entry_id);
-- At most one automatic closing request per clock entry, however many
-- sweeps run at the same time.
CREATE UNIQUE INDEX clock_corrections_one_automatic ON clock_corrections (entry_id) WHERE is_automatic = 1;
