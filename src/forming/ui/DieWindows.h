#pragma once

#include "forming/ui/DieWindowNames.h"

class WindowRegistry;

// Registers the die-type window, the die selection and the cased-die forms.
void registerDieWindows(WindowRegistry& registry);
