#pragma once

// Registers the trimming form ("tr") and the flange-trimming form ("tf").
void registerTrimmingForms();
