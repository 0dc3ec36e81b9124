-- Tooling-material database "material.db": the program's own reference data, read only by the
-- program. It is built from this file and tooling_seed.sql; when a newer program carries a
-- newer data version (PRAGMA user_version), the file's content is replaced from them as a
-- whole, so the tables are dropped first. The user never edits this file.
DROP TABLE IF EXISTS tooling_main;
DROP TABLE IF EXISTS material_composition;
DROP TABLE IF EXISTS material_properties;

-- The tooling-material table: one row per kind of tool, shown in the order of seq (read as
-- SELECT tool_type, hardness, grade_1, ..., grade_6, carbide ... ORDER BY seq). The nine text
-- fields come first, in the order the table reads them:
--   tool_type  column 1: kind of tool; one "|" splits it into two lines.
--   hardness   column 2: at least seven words split at single blanks, shown as four lines:
--              w1 / w2 / w3 w4 run together, a blank, w5 / w6, a blank, w7
--              (here: "Working hardness <from> -<to> HRC <label> <load>").
--   grade_1    column 3 (normal forming): "grade&line&line&line", four or five "&" parts.
--   grade_2 .. grade_6
--              columns 4 to 8, towards heavy forming and high wear: "grade&line&line&line",
--              or Null when the column has no grade for this tool.
--   carbide    column 9 (sintered carbide): "grade&line", or Null.
-- The first "&" part of grade_1 .. grade_6 is the grade, matched exactly against the ids of
-- material_composition / material_properties (T4 1, 4340 2, H13 3, S5 4, D2 5, A2 6, M2 7,
-- M4 8, T1 9, T5 10, T42 11, T15 12, L6 13, 52100 14, O1 15, M35 16, 1045 17; columns 4 and 5
-- also know "M2(INSERT)", column 5 "O1,O7").
CREATE TABLE tooling_main (
    tool_type TEXT NOT NULL,
    hardness  TEXT NOT NULL,
    grade_1   TEXT NOT NULL,
    grade_2   TEXT,
    grade_3   TEXT,
    grade_4   TEXT,
    grade_5   TEXT,
    grade_6   TEXT,
    carbide   TEXT,
    seq       INTEGER NOT NULL UNIQUE -- display order, row 1 first
);

-- Chemical composition of each tool steel, in weight per cent. Fields by position:
--   0 id           the grade's id, "1" to "17", as text
--   1 standard     the standard the row's designation belongs to ("AISI", "EN", "JIS")
--   2 designation  the grade's name in that standard ("D2", "X153CrMoV12", "SKD11")
--   3 number       its material number or UNS number ("T30402", "1.2379"), or " " none
--   4 .. 12        C, Si, Mn, Cr, Mo, Ni, V, W, Co: text, a range "1.4-1.6", a limit "<=0.6"
--                  or a nominal value "0.75"; Null where the standard sets none
--   13 seq         order of the rows of one id: the AISI row with the percentages first,
--                  then the national equivalents (designation and number only, their
--                  percentages Null: their limits are close to, not the same as, the first
--                  row's, and the view keeps the first row's values as the grade's own)
-- A view reads the rows of one id with: SELECT * FROM material_composition WHERE id = ?
-- ORDER BY seq.
CREATE TABLE material_composition (
    id          TEXT NOT NULL,
    standard    TEXT,
    designation TEXT,
    number      TEXT,
    c           TEXT,
    si          TEXT,
    mn          TEXT,
    cr          TEXT,
    mo          TEXT,
    ni          TEXT,
    v           TEXT,
    w           TEXT,
    co          TEXT,
    seq         INTEGER NOT NULL,
    UNIQUE (id, seq)
);

-- Heat treatment of each tool steel, one row per grade. Fields by position:
--   0 id         the grade's id, "1" to "17", as text
--   1 hardening  hardening (austenitising) temperature, degrees C, e.g. "1010-1025"
--   2 quench     quench media, e.g. "air", "oil", "salt/oil"
--   3 tempering  tempering temperature, degrees C, e.g. "200-540"
--   4 hardness   hardness after that tempering, HRC, e.g. "61-54" (in the order of the
--                tempering range: low tempering gives the higher hardness)
--   5 seq        order of the rows of one id
-- A view reads them with: SELECT * FROM material_properties WHERE id = ? ORDER BY seq.
CREATE TABLE material_properties (
    id        TEXT NOT NULL,
    hardening TEXT,
    quench    TEXT,
    tempering TEXT,
    hardness  TEXT,
    seq       INTEGER NOT NULL,
    UNIQUE (id, seq)
);
