-- Staff notices: filed by staff from a template (a broken device, a
-- shortage, an incident), answered field by field, decided by management,
-- discussed in comments of which internal ones are management's alone.
CREATE TABLE report_templates (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  icon TEXT,
  category TEXT,
  field_count INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS report_templates_by_venue ON report_templates (venue_id, name);

CREATE TABLE staff_reports (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  template_id TEXT NOT NULL REFERENCES report_templates(id) ON DELETE CASCADE,
  status TEXT NOT NULL DEFAULT 'new',
  priority TEXT NOT NULL DEFAULT 'medium',
  submitted_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  submitted_at TEXT NOT NULL,
  assigned_to TEXT REFERENCES staff(id) ON DELETE SET NULL,
  resolved_at TEXT,
  resolved_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS staff_reports_by_time ON staff_reports (venue_id, submitted_at);

CREATE TABLE report_responses (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  report_id TEXT NOT NULL REFERENCES staff_reports(id) ON DELETE CASCADE,
  seq INTEGER NOT NULL,
  field_id TEXT NOT NULL,
  label TEXT NOT NULL,
  field_type TEXT NOT NULL,
  value_text TEXT,
  value_number DOUBLE PRECISION,
  value_bool INTEGER
);
CREATE INDEX IF NOT EXISTS report_responses_by_report ON report_responses (venue_id, report_id, seq);

CREATE TABLE report_comments (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  report_id TEXT NOT NULL REFERENCES staff_reports(id) ON DELETE CASCADE,
  author_id TEXT REFERENCES staff(id) ON DELETE SET NULL,
  content TEXT NOT NULL,
  is_internal INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS report_comments_by_report ON report_comments (venue_id, report_id, created_at);

-- Personal documents of a member (contracts, certificates), kept in the
-- database itself so that they move, back up and stay scoped with the venue;
-- served only to management, through an authorised route.
CREATE TABLE staff_documents (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  staff_id TEXT NOT NULL REFERENCES staff(id) ON DELETE CASCADE,
  category TEXT NOT NULL,
  file_name TEXT NOT NULL,
  content_type TEXT NOT NULL,
  size_bytes BIGINT NOT NULL,
  content_base64 TEXT NOT NULL,
  uploaded_by TEXT REFERENCES staff(id) ON DELETE SET NULL,
  uploaded_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS staff_documents_by_staff ON staff_documents (venue_id, staff_id, uploaded_at);
