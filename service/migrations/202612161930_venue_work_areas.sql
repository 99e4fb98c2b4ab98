-- The work areas of a venue, in the order the shift plan lists and colours
-- them. Shifts and members name their area by label; the id stays stable
-- when a label is reworded. Venues that exist already get the list a new
-- venue starts with.
CREATE TABLE work_areas (
  venue_id TEXT NOT NULL REFERENCES venues(id),
  id TEXT NOT NULL,
  label TEXT NOT NULL,
  icon TEXT,
  position INTEGER NOT NULL,
  PRIMARY KEY (venue_id, id)
);

INSERT INTO work_areas (venue_id, id, label, icon, position) SELECT id, 'bar', 'Theke', '🍸', 0 FROM venues;
INSERT INTO work_areas (venue_id, id, label, icon, position) SELECT id, 'floor', 'Service', '🍽️', 1 FROM venues;
INSERT INTO work_areas (venue_id, id, label, icon, position) SELECT id, 'kitchen', 'Küche', '👨‍🍳', 2 FROM venues;
