#pragma once

// Registers the extrusion form for its four codes ("oe", "te", "be", "fe").
void registerExtrusionForms();
