#pragma once

#include "volume/core/ProfileDrawing.h"
#include "volume/core/VolumeReport.h"

#include <optional>

class QTreeWidget;
class VolumeGrid;

namespace volume {
class VolumeSheet;
}

// What the volume calculator's report prints, taken from the window as the user sees it: the
// station's rows with unsaved edits and the texts their cells show, the grid's captions, widths
// and font, the totals list and the profile picture (nullopt while it is clear).
volume::VolumeReportInput reportInputOf(const volume::VolumeSheet& sheet, const VolumeGrid& grid,
                                        const QTreeWidget& totals,
                                        const std::optional<volume::ProfileDrawing>& profile);
