-- Every token carries its member's credential version from sign-in; a PIN
-- change or a deactivation raises the version, which ends every token issued
-- before it.
ALTER TABLE staff ADD COLUMN credential_version INTEGER NOT NULL DEFAULT 0;
