#pragma once

#include "volume/core/ProfileDrawing.h"
#include "volume/core/VolumeReport.h"

#include <optional>

class QTableView;
class QTreeWidget;

namespace volume {
class VolumeSheet;
}

// What the volume calculator's report prints, taken from the window as the user sees it: the
// station's rows with unsaved edits, the grid's captions, widths and font, the totals list and
// the profile picture (nullopt while it is clear).
volume::VolumeReportInput reportInputOf(const volume::VolumeSheet& sheet, const QTableView& grid,
                                        const QTreeWidget& totals,
                                        const std::optional<volume::ProfileDrawing>& profile);
