-- Main database of the workbench. Text keys that are compared without regard to case
-- (product and material names) are declared COLLATE NOCASE.

-- One row per product. The first three columns are read by position and stay first.
CREATE TABLE product_data (
    name               TEXT NOT NULL COLLATE NOCASE UNIQUE,
    no_of_stations     INTEGER,
    equalizing_station INTEGER,
    density            REAL,
    wire_dia           REAL,
    material           TEXT COLLATE NOCASE,
    company            TEXT,
    machine            TEXT,
    partno             TEXT,
    designer           TEXT
);

-- The parts of the sections of each station of a product. Rows are identified by rowid.
CREATE TABLE shape_data (
    name       TEXT COLLATE NOCASE,
    station    INTEGER,
    section_no INTEGER,
    cavity     TEXT,
    code       TEXT,
    d1         REAL,
    d2         REAL,
    height     REAL,
    radius     REAL,
    angle      REAL,
    volume     REAL
);
CREATE INDEX shape_data_station ON shape_data (name, station);

-- The shape catalogue: code, then its description (read by position).
CREATE TABLE shape_desc (
    code        TEXT NOT NULL PRIMARY KEY,
    description TEXT
);

-- Workpiece materials: flow curve kf = k * phi^n (k in N/mm2), tensile strength in N/mm2,
-- trimming coefficient ef (ratio of shear strength to tensile strength).
CREATE TABLE MATERIAL (
    type             TEXT NOT NULL COLLATE NOCASE UNIQUE,
    k                REAL,
    n                REAL,
    tensile_strength REAL,
    ef               REAL
);

-- The product library of stage layouts.
CREATE TABLE LIB_CATEGORY (
    category TEXT COLLATE NOCASE
);
CREATE TABLE LIB_PRODUCT (
    category TEXT COLLATE NOCASE,
    product  TEXT,
    Image    TEXT
);

-- The forming-operation lists; the columns are read by position and keep this order.
CREATE TABLE LOAD_PRESS (
    name      TEXT COLLATE NOCASE,
    srno      INTEGER,
    operation TEXT,
    v1 TEXT, v2 TEXT, v3 TEXT, v4 TEXT, v5 TEXT, v6 TEXT, v7 TEXT, v8 TEXT,
    dc1 TEXT, dc2 TEXT, dc3 TEXT, dc4 TEXT, dc5 TEXT, dc6 TEXT, dc7 TEXT,
    sc1 TEXT, sc2 TEXT, sc3 TEXT, sc4 TEXT, sc5 TEXT
);
CREATE INDEX load_press_product ON LOAD_PRESS (name, srno);

-- Torx (hexalobular) sizes, external (E...) and internal (T...), listed by seq. a is the
-- point-to-point size A and b the size across the flutes B, in mm; area (mm2) and perim (mm)
-- are optional exact values of the profile. A size without a is listed but cannot be computed.
-- The dimensions and seq of the built-in sizes are set by main_torx_sizes.sql.
CREATE TABLE TORX (
    sz    TEXT NOT NULL,
    a     REAL,
    b     REAL,
    area  REAL,
    perim REAL,
    seq   INTEGER
);
