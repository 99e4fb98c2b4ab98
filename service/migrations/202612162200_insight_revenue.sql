-- Insight: the daily revenue the point-of-sale import fills, the venue's
-- planning settings, staffing plans, weekly reports and the staff pulse.

-- One row per venue and business day; a day without a row had no takings
-- recorded (closed, or not imported yet).
CREATE TABLE revenue_days (
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  day TEXT NOT NULL,
  gross_cents BIGINT NOT NULL,
  net_cents BIGINT NOT NULL,
  cash_cents BIGINT NOT NULL DEFAULT 0,
  card_cents BIGINT NOT NULL DEFAULT 0,
  other_cents BIGINT NOT NULL DEFAULT 0,
  covers INTEGER NOT NULL DEFAULT 0,
  -- pos import, demo, manual
  source TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (venue_id, day)
);

-- Planning settings; a venue without a row plans with the defaults.
-- federal_state: the German state's two-letter code (BE, BY, …) whose public
-- holidays apply; shares are percentages of the labour hours per role.
CREATE TABLE insight_settings (
  venue_id TEXT PRIMARY KEY REFERENCES venues(id) ON DELETE CASCADE,
  federal_state TEXT,
  revenue_per_labor_hour_cents BIGINT NOT NULL DEFAULT 5500,
  share_bar INTEGER NOT NULL DEFAULT 45,
  share_service INTEGER NOT NULL DEFAULT 35,
  share_door INTEGER NOT NULL DEFAULT 10,
  share_dj INTEGER NOT NULL DEFAULT 10,
  updated_at TEXT NOT NULL
);

-- status: draft, approved, archived. days_json keeps the day
-- recommendations as generated (amounts in cents).
CREATE TABLE staffing_plans (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  week_start TEXT NOT NULL,
  status TEXT NOT NULL,
  model_accuracy DOUBLE PRECISION,
  generation_time_ms BIGINT,
  estimated_weekly_labor_cost_cents BIGINT NOT NULL,
  days_json TEXT NOT NULL,
  created_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  -- the venue's count of plans so far: the latest is the highest
  seq BIGINT NOT NULL,
  approved_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  approved_at TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS staffing_plans_by_seq ON staffing_plans (venue_id, seq);

-- One report per finished week (Monday to Sunday).
CREATE TABLE weekly_reports (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  week_start TEXT NOT NULL,
  week_end TEXT NOT NULL,
  week_number INTEGER NOT NULL,
  summary_line TEXT NOT NULL,
  is_read INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS weekly_reports_by_week ON weekly_reports (venue_id, week_start);

-- The staff pulse: one smiley (1 to 5) with an optional comment.
CREATE TABLE pulse_answers (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  staff_id TEXT REFERENCES staff(id) ON DELETE SET NULL,
  answer_day TEXT NOT NULL,
  smiley_value INTEGER NOT NULL,
  comment TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS pulse_answers_by_day ON pulse_answers (venue_id, answer_day);
