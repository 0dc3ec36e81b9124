-- Display order and dimensions of the built-in Torx sizes, by designation. Run after the seed
-- of a new file and by the upgrade of a version-1 file; rows added by hand are left alone.
-- a: point-to-point size A, b: size across the flutes B, both in mm, the nominal values of the
-- hexalobular internal driving feature of ISO 10664 ("Hexalobular internal driving feature for
-- bolts and screws", as reproduced in fastener makers' public technical notes).
-- External E sizes: the point-to-point size A of the external hexalobular head as tabled by
-- socket makers (E10 = 3/8 in, E12 = 0.45 in, ...); their B is left empty, so the calculation
-- takes B = 0.72 A.
-- Sizes that the standard does not list (T1 to T5, T7, T9) keep a and b empty: they are
-- listed, and a calculation with them asks for a size with dimensions. area and perim stay
-- empty: the calculation approximates them from A and B.
UPDATE TORX SET seq = 1, a = 3.86 WHERE sz = 'E4';
UPDATE TORX SET seq = 2, a = 4.84 WHERE sz = 'E5';
UPDATE TORX SET seq = 3, a = 5.69 WHERE sz = 'E6';
UPDATE TORX SET seq = 4, a = 6.43 WHERE sz = 'E7';
UPDATE TORX SET seq = 5, a = 7.85 WHERE sz = 'E8';
UPDATE TORX SET seq = 6, a = 9.52 WHERE sz = 'E10';
UPDATE TORX SET seq = 7, a = 11.43 WHERE sz = 'E12';
UPDATE TORX SET seq = 8, a = 12.85 WHERE sz = 'E14';
UPDATE TORX SET seq = 9, a = 15.15 WHERE sz = 'E16';
UPDATE TORX SET seq = 10, a = 17.06 WHERE sz = 'E18';
UPDATE TORX SET seq = 11, a = 19.10 WHERE sz = 'E20';
UPDATE TORX SET seq = 12, a = 22.75 WHERE sz = 'E24';
UPDATE TORX SET seq = 13 WHERE sz = 'T1';
UPDATE TORX SET seq = 14 WHERE sz = 'T2';
UPDATE TORX SET seq = 15 WHERE sz = 'T3';
UPDATE TORX SET seq = 16 WHERE sz = 'T4';
UPDATE TORX SET seq = 17 WHERE sz = 'T5';
UPDATE TORX SET seq = 18, a = 1.75, b = 1.27 WHERE sz = 'T6';
UPDATE TORX SET seq = 19 WHERE sz = 'T7';
UPDATE TORX SET seq = 20, a = 2.40, b = 1.75 WHERE sz = 'T8';
UPDATE TORX SET seq = 21 WHERE sz = 'T9';
UPDATE TORX SET seq = 22, a = 2.80, b = 2.05 WHERE sz = 'T10';
UPDATE TORX SET seq = 23, a = 3.35, b = 2.40 WHERE sz = 'T15';
UPDATE TORX SET seq = 24, a = 3.95, b = 2.85 WHERE sz = 'T20';
UPDATE TORX SET seq = 25, a = 4.50, b = 3.25 WHERE sz = 'T25';
UPDATE TORX SET seq = 26, a = 5.10, b = 3.68 WHERE sz = 'T27';
UPDATE TORX SET seq = 27, a = 5.60, b = 4.05 WHERE sz = 'T30';
UPDATE TORX SET seq = 28, a = 6.75, b = 4.85 WHERE sz = 'T40';
UPDATE TORX SET seq = 29, a = 7.93, b = 5.64 WHERE sz = 'T45';
UPDATE TORX SET seq = 30, a = 8.95, b = 6.45 WHERE sz = 'T50';
UPDATE TORX SET seq = 31, a = 11.35, b = 8.05 WHERE sz = 'T55';
UPDATE TORX SET seq = 32, a = 13.45, b = 9.60 WHERE sz = 'T60';
UPDATE TORX SET seq = 33, a = 15.70, b = 11.20 WHERE sz = 'T70';
UPDATE TORX SET seq = 34, a = 17.75, b = 12.80 WHERE sz = 'T80';
UPDATE TORX SET seq = 35, a = 20.20, b = 14.40 WHERE sz = 'T90';
UPDATE TORX SET seq = 36, a = 22.40, b = 15.90 WHERE sz = 'T100';
