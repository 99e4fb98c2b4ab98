-- 0003_lookup_indexes.sql was edited after its first commit: databases that
-- applied it before then lack staff_by_name and still carry staff_by_venue.
-- This brings them to the indexes a fresh database has, and changes nothing
-- on any other.
CREATE INDEX IF NOT EXISTS staff_by_name ON staff (venue_id, display_name, id);
DROP INDEX IF EXISTS staff_by_venue;
