#pragma once

class WindowRegistry;

// Registers the windows of the tooling reference.
void registerReferenceWindows(WindowRegistry& registry);
