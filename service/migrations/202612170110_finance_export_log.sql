-- When each kind of export (lohn, voller_bericht, datev) was last taken for
-- a venue, and by whom: one row per venue and kind, overwritten by the next.
CREATE TABLE export_log (
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  export_type TEXT NOT NULL,
  last_exported_at TEXT NOT NULL,
  exported_by TEXT NOT NULL,
  exported_by_name TEXT NOT NULL,
  PRIMARY KEY (venue_id, export_type)
);
