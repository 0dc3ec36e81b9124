#pragma once

class WindowRegistry;

// Registers the accuracy-and-limits window, opened maximised.
void registerLimitsWindows(WindowRegistry& registry);
