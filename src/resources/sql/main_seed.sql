-- Seed rows of the main database.
-- One statement per line. Comment lines stand on their own, never after a statement.

-- Shape catalogue of the volume calculator, in code order.
-- D1, D2 diameters (top end, bottom end), H height, R arc or sphere radius, N angle.
INSERT INTO shape_desc (code, description) VALUES ('B', 'Six-lobe fluted prism (across lobes D1)');
INSERT INTO shape_desc (code, description) VALUES ('C', 'Cylinder');
INSERT INTO shape_desc (code, description) VALUES ('D', 'Spherical zone without centre (dome)');
INSERT INTO shape_desc (code, description) VALUES ('E', 'Slot prism (width D1, length D2)');
INSERT INTO shape_desc (code, description) VALUES ('G', 'Cylinder with one flat');
INSERT INTO shape_desc (code, description) VALUES ('H', 'Hexagon prism (across flats D1)');
INSERT INTO shape_desc (code, description) VALUES ('L', 'Cylinder with two flats (D1 apart)');
INSERT INTO shape_desc (code, description) VALUES ('N', 'Cone frustum');
INSERT INTO shape_desc (code, description) VALUES ('O', 'Cone frustum with one flat');
INSERT INTO shape_desc (code, description) VALUES ('R', 'Rectangular block');
INSERT INTO shape_desc (code, description) VALUES ('S', 'Square block');
INSERT INTO shape_desc (code, description) VALUES ('T', 'Spherical zone with centre (barrel)');
INSERT INTO shape_desc (code, description) VALUES ('W', 'Convex side, arc centre in larger end');
INSERT INTO shape_desc (code, description) VALUES ('X', 'Convex side, arc tangent to smaller end');
INSERT INTO shape_desc (code, description) VALUES ('Y', 'Concave side, arc tangent to larger end');
INSERT INTO shape_desc (code, description) VALUES ('Z', 'Concave side, arc centre in smaller end');

-- Workpiece materials.
-- Units: k in N/mm2 for the flow curve kf = k * phi^n (phi true strain, n without unit),
-- tensile_strength Rm in N/mm2, ef = shear strength / tensile strength (without unit).
-- ef = 0.8 for every grade: shear strength of about 0.8 Rm for cut-off, trimming and
-- piercing (handbook rule for shearing).
-- Two kinds of rows:
-- (a) published flow curve, from the room-temperature tables of K and n in Callister,
--     Materials Science and Engineering, and Kalpakjian, Manufacturing Processes for
--     Engineering Materials. Rm is then taken from the same curve: Rm = k * (n/e)^n
--     (maximum load at the uniform strain phi = n), rounded to 5 N/mm2.
-- (b) derived from tensile data, for cold-heading grades without a published compression
--     curve: n = ln(1 + Ag) with Ag the uniform elongation, k = Rm * (e/n)^n.
--     Rm are typical values of spheroidise-annealed cold-heading wire, Ag is estimated.
--     Confirm both against the wire supplier's certificate before relying on them.

-- C10C (EN 10263), derived from tensile data: Rm 340, Ag 0.24 (estimate).
-- Cross-check: published range for annealed low-carbon steel is k 530-600, n 0.21-0.26.
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('C10C', 587, 0.215, 340, 0.8);
-- C15C (EN 10263, about AISI 1015), derived from tensile data: Rm 385 (typical annealed 1015), Ag 0.22 (estimate).
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('C15C', 648, 0.199, 385, 0.8);
-- AISI 1020, published flow curve: k 745, n 0.20.
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('AISI 1020', 745, 0.20, 440, 0.8);
-- 10B21 boron steel, derived from tensile data: Rm 440, Ag 0.20 (estimate).
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('10B21', 720, 0.182, 440, 0.8);
-- C35 (C35EC, EN 10263), derived from tensile data: Rm 500, Ag 0.17 (estimate).
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('C35', 782, 0.157, 500, 0.8);
-- AISI 1038, derived from tensile data: Rm 520, Ag 0.17 (estimate).
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('AISI 1038', 814, 0.157, 520, 0.8);
-- AISI 1045, published flow curve: k 965, n 0.14.
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('AISI 1045', 965, 0.14, 635, 0.8);
-- AISI 4140 annealed, derived from tensile data: Rm 655 (typical annealed 4140), Ag 0.14 (estimate).
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('AISI 4140 annealed', 975, 0.131, 655, 0.8);
-- AISI 304 annealed, published flow curve (Callister): k 1400, n 0.44 (published range k 1275-1400, n 0.44-0.45).
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('AISI 304', 1400, 0.44, 630, 0.8);
-- Aluminium 1100-O, published flow curve: k 180, n 0.20.
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('Al 1100-O', 180, 0.20, 105, 0.8);
-- Aluminium 6061-O, published flow curve: k 205, n 0.20.
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('Al 6061-O', 205, 0.20, 120, 0.8);
-- Copper annealed, published flow curve (Callister): k 530, n 0.44.
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('Copper', 530, 0.44, 240, 0.8);
-- Brass 70/30 annealed, published flow curve: k 900, n 0.49.
INSERT INTO MATERIAL (type, k, n, tensile_strength, ef) VALUES ('Brass 70/30', 900, 0.49, 390, 0.8);

-- Torx sizes: external E sizes, then internal T sizes. Their display order and dimensions are
-- set by main_torx_sizes.sql, which the upgrade of an older file runs as well.
INSERT INTO TORX (sz) VALUES ('E4');
INSERT INTO TORX (sz) VALUES ('E5');
INSERT INTO TORX (sz) VALUES ('E6');
INSERT INTO TORX (sz) VALUES ('E7');
INSERT INTO TORX (sz) VALUES ('E8');
INSERT INTO TORX (sz) VALUES ('E10');
INSERT INTO TORX (sz) VALUES ('E12');
INSERT INTO TORX (sz) VALUES ('E14');
INSERT INTO TORX (sz) VALUES ('E16');
INSERT INTO TORX (sz) VALUES ('E18');
INSERT INTO TORX (sz) VALUES ('E20');
INSERT INTO TORX (sz) VALUES ('E24');
INSERT INTO TORX (sz) VALUES ('T1');
INSERT INTO TORX (sz) VALUES ('T2');
INSERT INTO TORX (sz) VALUES ('T3');
INSERT INTO TORX (sz) VALUES ('T4');
INSERT INTO TORX (sz) VALUES ('T5');
INSERT INTO TORX (sz) VALUES ('T6');
INSERT INTO TORX (sz) VALUES ('T7');
INSERT INTO TORX (sz) VALUES ('T8');
INSERT INTO TORX (sz) VALUES ('T9');
INSERT INTO TORX (sz) VALUES ('T10');
INSERT INTO TORX (sz) VALUES ('T15');
INSERT INTO TORX (sz) VALUES ('T20');
INSERT INTO TORX (sz) VALUES ('T25');
INSERT INTO TORX (sz) VALUES ('T27');
INSERT INTO TORX (sz) VALUES ('T30');
INSERT INTO TORX (sz) VALUES ('T40');
INSERT INTO TORX (sz) VALUES ('T45');
INSERT INTO TORX (sz) VALUES ('T50');
INSERT INTO TORX (sz) VALUES ('T55');
INSERT INTO TORX (sz) VALUES ('T60');
INSERT INTO TORX (sz) VALUES ('T70');
INSERT INTO TORX (sz) VALUES ('T80');
INSERT INTO TORX (sz) VALUES ('T90');
INSERT INTO TORX (sz) VALUES ('T100');
