#pragma once

class WindowRegistry;

// Registers the seven reference pages (die cases, inserts, venting) under their form names.
void registerReferencePages(WindowRegistry& registry);
