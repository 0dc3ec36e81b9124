#pragma once

#include "VolumeReport.h"

class frmVolume;

// What the volume calculator's report prints, taken from the window as the user sees it: the
// station's rows with unsaved edits, the grid's captions, widths and font, the totals list and
// the profile picture.
volume::VolumeReportInput reportInputOf(const frmVolume& form);
