#include "reference/core/ToolsMenuButtons.h"

namespace reference {

namespace {

constexpr double kLeftColumn = 120;
constexpr double kRightColumn = 5400;
constexpr double kCentre = 2760;
constexpr double kWidth = 5205;

constexpr double row(int i) {
    return 120 + 600 * i;
}

constexpr ToolsMenuButton kButtons[] = {
    {"ButtonPlus1", kLeftColumn, row(0), 5200, "Cutter and Quill", "frmCutterQuill"},
    {"ButtonPlus10", kLeftColumn, row(1), kWidth, "Die Case and Insert Ratios For Cold Forming",
     "frmDieCaseAndInsertRatio"},
    {"ButtonPlus11", kLeftColumn, row(2), kWidth, "Single Cased Die", "frmDSC"},
    {"ButtonPlus12", kLeftColumn, row(3), kWidth, "Double Cased Die", "frmDDC"},
    {"ButtonPlus13", kLeftColumn, row(4), kWidth, "Basic Insert Techniques",
     "frmBasicInsertTechniques"},
    {"ButtonPlus14", kLeftColumn, row(5), kWidth, "Single Straight Insert",
     "frmSingleStraightInsert"},
    {"ButtonPlus9", kLeftColumn, row(6), kWidth, "Single Taper Insert", "frmSingleTaperInsert"},
    {"ButtonPlus16", kLeftColumn, row(7), kWidth, "Multiple Straight Insert - Transverse Division",
     "frmMultipleStraightInsert"},
    {"ButtonPlus15", kLeftColumn, row(8), kWidth, "Multiple Tapered Insert - Transverse Division",
     "frmMultipleTaperedInsert"},
    {"ButtonPlus17", kRightColumn, row(0), kWidth, "Multiple Insert - Longitudinal Division",
     "frmtwopieceinsert"},
    {"ButtonPlus2", kRightColumn, row(1), kWidth,
     "Extrusion Punch For Shallow Hole - Backward Extrusion ", "frmShallowHole"},
    {"ButtonPlus3", kRightColumn, row(2), kWidth,
     "Extrusion Punch For Deep Hole - Backward Extrusion ", "frmDeepHole"},
    {"ButtonPlus4", kRightColumn, row(3), kWidth, "Piercing Punch", "frmPiercingPunch"},
    {"ButtonPlus5", kRightColumn, row(4), kWidth, "Open Extrusion Dies - Wire Blank Supported",
     "frmOpenExtrusionSupported"},
    {"ButtonPlus6", kRightColumn, row(5), kWidth, "Open Extrusion Dies - Wire Blank Unsupported",
     "frmOpenExtrusionUnsupported"},
    {"ButtonPlus7", kRightColumn, row(6), kWidth, "Trapped Extrusion Dies", "frmTrappedExtrusion"},
    {"ButtonPlus18", kRightColumn, row(7), kWidth, "Venting of Cold Forming Tools", "frmVenting"},
    {"ButtonPlus8", kRightColumn, row(8), kWidth, "Sliding Die", "frmSlidingDie"},
    {"ButtonPlus19", kCentre, row(9), kWidth, "Tooling Materials", "frmToolingMaterials"},
    {"ButtonExit", kCentre, row(10), kWidth, "Exit", ""},
};

} // namespace

std::span<const ToolsMenuButton> toolsMenuButtons() {
    return kButtons;
}

} // namespace reference
