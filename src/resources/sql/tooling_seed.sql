-- Reference data of the tooling-material table and its composition and heat-treatment views.
-- Sources, by title:
--   [A681] ASTM A681, alloy tool steels (composition ranges of A2, D2, H13, M2, M4 as
--          collected in this project's engineering notes).
--   [A600] ASTM A600, high-speed tool steels (all composition ranges of M35), and SAE J404 /
--          SAE J403 (nominal compositions of T1, T4, T5, T15, T42, L6, O1, S5, 52100, 4340 and
--          1045, as collected in the engineering notes; these rows hold the nominal value, not
--          a range, because the notes give only that). The Si and Mn limits of the high-speed
--          steels and the Mo limits of T4, T5 and T15 are A600's ranges.
--   [A681 ranges] the Si and Mn ranges of L6, the Si range of O1 and the Cr and V maxima of
--          S5 from ASTM A681's composition table, beside those rows' nominal values.
--   [A295] ASTM A295, high-carbon anti-friction bearing steel (Si and Mn ranges of 52100);
--          [J404 range] SAE J404 (Si range of 4340).
--   [HTG]  ASM Heat Treater's Guide: Practices and Procedures for Irons and Steels, and
--          ASM Handbook Vol. 4, Heat Treating (hardening and tempering ranges; the D2, A2, M2,
--          M4 and H13 figures are those of the engineering notes).
--   [EN]   EN ISO 4957, Tool steels; EN 10083 / EN ISO 683-17; JIS G 4403 / G 4404 / G 4805 /
--          G 4053 / G 4051 (national designations given as equivalents: comparable grades,
--          not identical limits).
-- Carbide cells name the grades of the program's fixed carbide view (GM 3 to GM 80) with their
-- cobalt range.

-- Hardness lines of the table are working hardnesses of the tool, as ranges. The last line of a
-- steel cell names what the grade is chosen for, one wording per property and the same for a
-- grade in every row: "tough", "wear" (more wear: "high wear", "max. wear"), "wear, tough",
-- "hot hard", "general", "fatigue", "low cost".

INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (1, 'Cut-off|knife', 'Working hardness 58 -62 HRC Load: shear',
  'D2&58-60 HRC&12% Cr&wear', 'M2&60-62 HRC&HSS&wear, tough', 'M4&60-62 HRC&HSS 4% V&high wear',
  NULL, NULL, NULL, 'GM 5&11-14% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (2, 'Cut-off|quill', 'Working hardness 58 -62 HRC Load: shear',
  'D2&58-60 HRC&12% Cr&wear', 'M2&60-62 HRC&HSS&wear, tough', 'M4&60-62 HRC&HSS 4% V&high wear',
  NULL, NULL, NULL, 'GM 5&11-14% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (3, 'Upsetting punch|(open)', 'Working hardness 56 -62 HRC Load: impact',
  'S5&56-58 HRC&Si-Mn&tough', 'A2&57-60 HRC&5% Cr&tough', 'M2&59-62 HRC&HSS&wear, tough',
  'M35&60-62 HRC&HSS 5% Co&hot hard', NULL, NULL, 'GM 70&24-27% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (4, 'Heading punch|(closed die)', 'Working hardness 58 -63 HRC Load: impact',
  'A2&58-60 HRC&5% Cr&tough', 'M2&60-62 HRC&HSS&wear, tough', 'M35&60-63 HRC&HSS 5% Co&hot hard',
  'T4&61-63 HRC&HSS 5% Co&hot hard', NULL, NULL, 'GM 7&18-21% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (5, 'Cone punch|(pre-upset)', 'Working hardness 56 -62 HRC Load: impact',
  'S5&56-58 HRC&Si-Mn&tough', 'A2&57-60 HRC&5% Cr&tough', 'M2&59-62 HRC&HSS&wear, tough',
  NULL, NULL, NULL, 'GM 80&24-30% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (6, 'Extrusion punch|(backward)', 'Working hardness 60 -65 HRC Load: pressure',
  'M2&60-62 HRC&HSS&wear, tough', 'T1&61-63 HRC&HSS 18% W&wear', 'M4&62-64 HRC&HSS 4% V&high wear',
  'T5&62-64 HRC&HSS 8% Co&hot hard', 'T42&63-65 HRC&HSS 10% Co&wear', 'T15&63-65 HRC&HSS 5% V&max. wear',
  'GM 6&14-17% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (7, 'Extrusion punch|(forward)', 'Working hardness 58 -64 HRC Load: pressure',
  'D2&58-60 HRC&12% Cr&wear', 'M2&60-62 HRC&HSS&wear, tough', 'M4&61-63 HRC&HSS 4% V&high wear',
  'T15&62-64 HRC&HSS 5% V&max. wear', NULL, NULL, 'GM 6&14-17% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (8, 'Extrusion die|insert', 'Working hardness 58 -64 HRC Load: pressure',
  'D2&58-62 HRC&12% Cr&wear', 'M2(INSERT)&60-62 HRC&HSS&wear, tough', 'M4&61-63 HRC&HSS 4% V&high wear',
  'T42&62-64 HRC&HSS 10% Co&wear', 'T15&62-64 HRC&HSS 5% V&max. wear', NULL, 'GM 4&10-13% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (9, 'Reducing die|insert', 'Working hardness 58 -64 HRC Load: pressure',
  'D2&58-62 HRC&12% Cr&wear', 'M2(INSERT)&60-62 HRC&HSS&wear, tough', 'M2(INSERT)&60-62 HRC&HSS&wear, tough',
  'M4&61-63 HRC&HSS 4% V&high wear', 'T15&62-64 HRC&HSS 5% V&max. wear', NULL, 'GM 3&9-12% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (10, 'Heading die|(solid)', 'Working hardness 56 -62 HRC Load: impact',
  'L6&54-58 HRC&Ni-Cr&tough', 'A2&58-60 HRC&5% Cr&tough', 'O1,O7&58-62 HRC&oil hard.&general',
  'D2&58-62 HRC&12% Cr&wear', 'M2&60-62 HRC&HSS&wear, tough', NULL, 'GM 6&14-17% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (11, 'Trimming die', 'Working hardness 58 -62 HRC Load: shear',
  'A2&58-60 HRC&5% Cr&tough', 'D2&58-62 HRC&12% Cr&wear', 'M2&60-62 HRC&HSS&wear, tough',
  'M4&61-63 HRC&HSS 4% V&high wear', NULL, NULL, 'GM 6&14-17% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (12, 'Trimming punch', 'Working hardness 56 -62 HRC Load: shear',
  'S5&56-58 HRC&Si-Mn&tough', 'A2&58-60 HRC&5% Cr&tough', 'D2&58-62 HRC&12% Cr&wear',
  'M2&60-62 HRC&HSS&wear, tough', NULL, NULL, NULL);
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (13, 'Piercing punch', 'Working hardness 58 -64 HRC Load: shear',
  'A2&58-60 HRC&5% Cr&tough', 'M2&60-62 HRC&HSS&wear, tough', 'M4&61-63 HRC&HSS 4% V&high wear',
  'T1&61-63 HRC&HSS 18% W&wear', 'T15&62-64 HRC&HSS 5% V&max. wear', NULL, 'GM 7&18-21% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (14, 'Recess punch|(hexagon, Torx)', 'Working hardness 60 -65 HRC Load: pressure',
  'M2&60-62 HRC&HSS&wear, tough', 'M35&61-63 HRC&HSS 5% Co&hot hard', 'M4&62-64 HRC&HSS 4% V&high wear',
  'T5&62-64 HRC&HSS 8% Co&hot hard', 'T42&63-65 HRC&HSS 10% Co&wear', 'T15&63-65 HRC&HSS 5% V&max. wear',
  'GM 6&14-17% Co');
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (15, 'Ejector pin|(kick-out)', 'Working hardness 54 -62 HRC Load: buckling',
  'L6&54-58 HRC&Ni-Cr&tough', 'S5&56-58 HRC&Si-Mn&tough', 'A2&58-60 HRC&5% Cr&tough',
  'M2&60-62 HRC&HSS&wear, tough', NULL, NULL, NULL);
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (16, 'Pressure pad|(backing plate)', 'Working hardness 56 -62 HRC Load: pressure',
  'O1&56-60 HRC&oil hard.&general', 'A2&58-60 HRC&5% Cr&tough', '52100&58-62 HRC&1% C 1.5% Cr&fatigue',
  'D2&58-62 HRC&12% Cr&wear', 'M2&60-62 HRC&HSS&wear, tough', 'M4&61-63 HRC&HSS 4% V&high wear', NULL);
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (17, 'Stress ring|(inner)', 'Working hardness 44 -52 HRC Load: hoop',
  '4340&44-48 HRC&Ni-Cr-Mo&tough', 'H13&46-52 HRC&hot work&tough', NULL,
  NULL, NULL, NULL, NULL);
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (18, 'Stress ring|(outer)', 'Working hardness 38 -46 HRC Load: hoop',
  '4340&38-44 HRC&Ni-Cr-Mo&tough', 'H13&40-46 HRC&hot work&tough', NULL,
  NULL, NULL, NULL, NULL);
INSERT INTO tooling_main (seq, tool_type, hardness, grade_1, grade_2, grade_3, grade_4, grade_5, grade_6, carbide) VALUES
 (19, 'Die case|(holder, sleeve)', 'Working hardness 20 -36 HRC Load: support',
  '1045&20-28 HRC&carbon st.&low cost', '4340&30-36 HRC&Ni-Cr-Mo&tough', 'L6&30-36 HRC&Ni-Cr&tough',
  NULL, NULL, NULL, NULL);

-- Compositions, weight per cent. Row 1 of each id: the AISI grade with its limits (ranges
-- where the source gives ranges, nominal values where it gives only those, Null where the
-- source at hand sets no figure); further rows: national equivalents, designation only.
-- 1 T4 [A600 nominal: T1 with 5 Co; Si, Mn and Mo: A600 limits]
INSERT INTO material_composition VALUES ('1', 'AISI', 'T4', 'T12004', '0.75', '0.2-0.4', '0.1-0.4', '4', '0.4-1.0', NULL, '1', '18', '5', 1);
INSERT INTO material_composition VALUES ('1', 'EN', 'HS18-1-1-5', '1.3255', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('1', 'JIS', 'SKH3', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 2 4340 [SAE J404 nominal; Si: J404 range]
INSERT INTO material_composition VALUES ('2', 'AISI/SAE', '4340', 'G43400', '0.40', '0.15-0.35', '0.70', '0.80', '0.25', '1.80', NULL, NULL, NULL, 1);
INSERT INTO material_composition VALUES ('2', 'EN', '34CrNiMo6', '1.6582', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('2', 'JIS', 'SNCM439', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 3 H13 [A681]
INSERT INTO material_composition VALUES ('3', 'AISI', 'H13', 'T20813', '0.32-0.45', '0.8-1.2', '0.2-0.5', '4.75-5.5', '1.1-1.75', NULL, '0.8-1.2', NULL, NULL, 1);
INSERT INTO material_composition VALUES ('3', 'EN', 'X40CrMoV5-1', '1.2344', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('3', 'JIS', 'SKD61', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 4 S5 [A681 nominal; Cr and V: A681 maxima]
INSERT INTO material_composition VALUES ('4', 'AISI', 'S5', 'T41905', '0.55', '2.0', '0.8', '<=0.35', '0.4', NULL, '<=0.35', NULL, NULL, 1);
-- 5 D2 [A681]
INSERT INTO material_composition VALUES ('5', 'AISI', 'D2', 'T30402', '1.4-1.6', '<=0.6', '<=0.6', '11-13', '0.7-1.2', NULL, '<=1.1', NULL, NULL, 1);
INSERT INTO material_composition VALUES ('5', 'EN', 'X153CrMoV12', '1.2379', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('5', 'JIS', 'SKD11', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 6 A2 [A681]
INSERT INTO material_composition VALUES ('6', 'AISI', 'A2', 'T30102', '0.95-1.05', '0.1-0.5', '0.4-1.0', '4.75-5.5', '0.9-1.4', NULL, '0.15-0.5', NULL, NULL, 1);
INSERT INTO material_composition VALUES ('6', 'EN', 'X100CrMoV5', '1.2363', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('6', 'JIS', 'SKD12', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 7 M2 [A600]
INSERT INTO material_composition VALUES ('7', 'AISI', 'M2', 'T11302', '0.78-1.05', '0.2-0.45', '0.15-0.4', '3.75-4.5', '4.5-5.5', NULL, '1.75-2.2', '5.5-6.75', NULL, 1);
INSERT INTO material_composition VALUES ('7', 'EN', 'HS6-5-2', '1.3343', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('7', 'JIS', 'SKH51', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 8 M4 [A600]
INSERT INTO material_composition VALUES ('8', 'AISI', 'M4', 'T11304', '1.25-1.4', '0.2-0.45', '0.15-0.4', '3.75-4.75', '4.25-5.5', NULL, '3.75-4.5', '5.25-6.5', NULL, 1);
INSERT INTO material_composition VALUES ('8', 'JIS', 'SKH54', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
-- 9 T1 [A600 nominal; Si and Mn: A600 limits]
INSERT INTO material_composition VALUES ('9', 'AISI', 'T1', 'T12001', '0.75', '0.2-0.4', '0.1-0.4', '4', NULL, NULL, '1', '18', NULL, 1);
INSERT INTO material_composition VALUES ('9', 'EN', 'HS18-0-1', '1.3355', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('9', 'JIS', 'SKH2', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 10 T5 [A600 nominal; Si, Mn and Mo: A600 limits]
INSERT INTO material_composition VALUES ('10', 'AISI', 'T5', 'T12005', '0.80', '0.2-0.4', '0.2-0.4', '4', '0.5-1.25', NULL, '2', '18', '8', 1);
INSERT INTO material_composition VALUES ('10', 'JIS', 'SKH4', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
-- 11 T42 [A600 nominal; no UNS number at hand; Si and Mn: EN ISO 4957 limits of HS10-4-3-10]
INSERT INTO material_composition VALUES ('11', 'AISI', 'T42', ' ', '1.33', '<=0.45', '<=0.4', '4', '3.5', NULL, '3.1', '9', '10', 1);
INSERT INTO material_composition VALUES ('11', 'EN', 'HS10-4-3-10', '1.3207', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('11', 'JIS', 'SKH57', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 12 T15 [A600 nominal; Si, Mn and Mo: A600 limits]
INSERT INTO material_composition VALUES ('12', 'AISI', 'T15', 'T12015', '1.50', '0.15-0.4', '0.15-0.4', '4', '<=1.0', NULL, '5', '12', '5', 1);
INSERT INTO material_composition VALUES ('12', 'EN', 'HS12-1-5-5', '1.3202', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('12', 'JIS', 'SKH10', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 13 L6 [A681 nominal; Si and Mn: A681 ranges]
INSERT INTO material_composition VALUES ('13', 'AISI', 'L6', 'T61206', '0.70', '0.1-0.5', '0.25-0.8', '0.75', '0.25', '1.5', NULL, NULL, NULL, 1);
-- 14 52100 [SAE J404 nominal; Si and Mn: A295 ranges]
INSERT INTO material_composition VALUES ('14', 'AISI/SAE', '52100', 'G52986', '1.00', '0.15-0.35', '0.25-0.45', '1.45', NULL, NULL, NULL, NULL, NULL, 1);
INSERT INTO material_composition VALUES ('14', 'EN', '100Cr6', '1.3505', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('14', 'JIS', 'SUJ2', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 15 O1 [A681 nominal; Si: A681 range]
INSERT INTO material_composition VALUES ('15', 'AISI', 'O1', 'T31501', '0.90', '0.1-0.5', '1.2', '0.5', NULL, NULL, '0.2', '0.5', NULL, 1);
INSERT INTO material_composition VALUES ('15', 'EN', '100MnCrW4', '1.2510', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('15', 'JIS', 'SKS3', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 16 M35 [A600]
INSERT INTO material_composition VALUES ('16', 'AISI', 'M35', 'T11335', '0.82-0.88', '0.2-0.45', '0.15-0.4', '3.75-4.5', '4.5-5.5', NULL, '1.75-2.2', '5.5-6.75', '4.5-5.5', 1);
INSERT INTO material_composition VALUES ('16', 'EN', 'HS6-5-2-5', '1.3243', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('16', 'JIS', 'SKH55', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);
-- 17 1045 [SAE J403 nominal]
INSERT INTO material_composition VALUES ('17', 'AISI/SAE', '1045', 'G10450', '0.45', NULL, '0.75', NULL, NULL, NULL, NULL, NULL, NULL, 1);
INSERT INTO material_composition VALUES ('17', 'EN', 'C45', '1.0503', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2);
INSERT INTO material_composition VALUES ('17', 'JIS', 'S45C', ' ', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3);

-- Heat treatment, one row per grade: hardening degrees C, quench media, tempering degrees C,
-- hardness HRC after that tempering (where the hardness falls over the tempering range, the
-- hardness of the low tempering first; M4's narrow range gives one band, low to high). [HTG];
-- D2, A2, M2, M4 and H13 as in the engineering notes.
INSERT INTO material_properties VALUES ('1', '1260-1300', 'oil/air/salt', '540-595', '66-62', 1);
INSERT INTO material_properties VALUES ('2', '815-845', 'oil', '205-650', '53-29', 1);
INSERT INTO material_properties VALUES ('3', '995-1060', 'air', '540-650 (2x)', '53-38', 1);
INSERT INTO material_properties VALUES ('4', '870-925', 'oil', '175-425', '60-50', 1);
INSERT INTO material_properties VALUES ('5', '1010-1024', 'air', '204-537', '61-54', 1);
INSERT INTO material_properties VALUES ('6', '955-980', 'air', '205-540', '61-57', 1);
INSERT INTO material_properties VALUES ('7', '1190-1230', 'oil/air/salt', '540-595 (2-3x)', '65-60', 1);
INSERT INTO material_properties VALUES ('8', '1190-1230', 'oil/air/salt', '540-560 (3x)', '64-65', 1);
INSERT INTO material_properties VALUES ('9', '1260-1300', 'oil/air/salt', '540-595', '65-60', 1);
INSERT INTO material_properties VALUES ('10', '1275-1300', 'oil/air/salt', '540-595', '65-60', 1);
INSERT INTO material_properties VALUES ('11', '1190-1230', 'oil/air/salt', '540-565 (3x)', '68-66', 1);
INSERT INTO material_properties VALUES ('12', '1205-1260', 'oil/air/salt', '540-650', '68-63', 1);
INSERT INTO material_properties VALUES ('13', '790-845', 'oil', '175-540', '62-45', 1);
INSERT INTO material_properties VALUES ('14', '815-870', 'oil', '150-200', '64-60', 1);
INSERT INTO material_properties VALUES ('15', '790-815', 'oil', '175-260', '62-57', 1);
INSERT INTO material_properties VALUES ('16', '1190-1230', 'oil/air/salt', '540-560 (3x)', '66-64', 1);
INSERT INTO material_properties VALUES ('17', '820-845', 'water/oil', '205-650', '55-22', 1);
