#pragma once

// Registers the piercing form ("pi") and the cut-off form ("cu").
void registerShearingForms();
