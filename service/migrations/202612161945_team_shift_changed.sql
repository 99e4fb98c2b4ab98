-- A published shift that is edited stays published but carries a mark until
-- management publishes it again; republishing tells everyone who had it in
-- the published plan, so who was on it at publishing is kept.
ALTER TABLE shifts ADD COLUMN changed_since_publish INTEGER NOT NULL DEFAULT 0;

CREATE TABLE shift_published_staff (
  shift_id TEXT NOT NULL REFERENCES shifts(id) ON DELETE CASCADE,
  staff_id TEXT NOT NULL REFERENCES staff(id) ON DELETE CASCADE,
  venue_id TEXT NOT NULL REFERENCES venues(id) ON DELETE CASCADE,
  PRIMARY KEY (shift_id, staff_id)
);

-- Shifts published before the mark existed: their people now are the people
-- that were published.
INSERT INTO shift_published_staff (shift_id, staff_id, venue_id)
SELECT a.shift_id, a.staff_id, a.venue_id
FROM shift_assignments a JOIN shifts s ON s.id = a.shift_id
WHERE s.status = 'confirmed';
