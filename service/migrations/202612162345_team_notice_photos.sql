-- The picture of a notice's photo answer, kept with the venue's data and
-- served only to those who may read the notice.
CREATE TABLE report_photos (
  response_id TEXT PRIMARY KEY REFERENCES report_responses(id) ON DELETE CASCADE,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  content_type TEXT NOT NULL,
  content_base64 TEXT NOT NULL
);
