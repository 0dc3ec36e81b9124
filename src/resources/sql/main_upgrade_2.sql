-- Version 2: Torx sizes get their dimensions and a display order. Every existing row, the
-- built-in sizes and those added by hand, is kept; main_torx_sizes.sql then fills the columns
-- of the built-in sizes.
ALTER TABLE TORX ADD COLUMN a REAL;
ALTER TABLE TORX ADD COLUMN b REAL;
ALTER TABLE TORX ADD COLUMN area REAL;
ALTER TABLE TORX ADD COLUMN perim REAL;
ALTER TABLE TORX ADD COLUMN seq INTEGER;
