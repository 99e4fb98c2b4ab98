-- Indexes for lookups that otherwise walk a table whose size grows with the
-- venues' history.
--  - A shift's people, read by shift within a venue: the planner used to take
--    the by-staff index and walk every assignment of the venue.
--  - Deleting a shift makes the database find its coverage requests and clock
--    entries by shift id alone (the foreign keys' cascade and set-null); the
--    venue-first indexes cannot serve that, so every delete scanned both tables.
CREATE INDEX shift_assignments_by_shift ON shift_assignments (venue_id, shift_id, seq);
CREATE INDEX coverage_requests_of_shift ON coverage_requests (shift_id);
CREATE INDEX clock_entries_of_shift ON clock_entries (shift_id);
-- The staff list, read by every screen, in name order straight from an index
-- instead of a sort per request; it also serves every lookup the venue-only
-- index served.
CREATE INDEX staff_by_name ON staff (venue_id, display_name, id);
DROP INDEX staff_by_venue;
