-- What the bell shows a person: one row per recipient, so that reading and
-- marking read are one indexed range of the recipient's own rows.
CREATE TABLE notifications (
  id TEXT PRIMARY KEY,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  recipient_id TEXT NOT NULL REFERENCES staff(id) ON DELETE CASCADE,
  -- absence_request, inventory_alert, shift_reminder, meldung, birthday, system, other
  type TEXT NOT NULL,
  title TEXT NOT NULL,
  message TEXT,
  -- an interface route, such as /dashboard/schichten
  action_url TEXT,
  is_read INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  -- the recipient's count of notifications so far: entries of the same
  -- second keep the order in which they were sent
  seq INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS notifications_by_recipient
  ON notifications (venue_id, recipient_id, created_at, seq);
CREATE INDEX IF NOT EXISTS notifications_by_recipient_seq
  ON notifications (venue_id, recipient_id, seq);
