#include "VolumeWindows.h"

#include "WindowRegistry.h"

void registerVolumeWindows(WindowRegistry&) {}
