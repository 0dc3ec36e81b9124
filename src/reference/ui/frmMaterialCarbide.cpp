#include "reference/ui/frmMaterialCarbide.h"

#include "platform/ui/TabChain.h"
#include "reference/core/CarbideTable.h"
#include "reference/ui/PaintListBands.h"
#include "reference/ui/ReportList.h"

#include <QPushButton>

namespace {
// The grade list's band covers eight rows: all seven grades.
constexpr int kMainBandRows = 8;
} // namespace

frmMaterialCarbide::frmMaterialCarbide()
    : MaterialWindow(QStringLiteral("Sintered Carbides - Composition and Mechanical properties"),
                     6780, 2625, QPageLayout::Portrait) {
    m_lvCompositionmain = new ReportList(QStringLiteral("lvCompositionmain"),
                                         QStringLiteral("lvCompositionmain"), {831}, this);
    setTwipsGeometry(m_lvCompositionmain, 120, 540, 855, 1500);
    m_LvComposition =
        new ReportList(QStringLiteral("LvComposition"), QStringLiteral("LvComposition"),
                       {831, 831, 831, 831, 831, 900, 1500}, this);
    setTwipsGeometry(m_LvComposition, 120, 120, 6540, 450);
    m_LvComposition->setHeaderRows(2);
    m_LvProperties = new ReportList(QStringLiteral("LvProperties"), QString(),
                                    {831, 831, 831, 831, 900, 1500}, this);
    setTwipsGeometry(m_LvProperties, 960, 540, 5715, 1500);
    // Lies over the blank cells of the first header row, so that the heading spans the four
    // composition columns.
    m_ListView1 =
        new ReportList(QStringLiteral("ListView1"), QStringLiteral("ListView1"), {3290}, this);
    setTwipsGeometry(m_ListView1, 960, 120, 3390, 225);
    m_ListView1->setHeaderRows(1);
    m_ListView1->raise();
    placeButtons(1920, 3360, 2160);

    keyboardFocus::setTabChain({m_lvCompositionmain, m_LvComposition, m_LvProperties, printButton(),
                                exitButton(), m_ListView1});
}

void frmMaterialCarbide::rebuild() {
    const carbideTable::CarbideRows& rows = carbideTable::rows();
    m_LvComposition->setRows(rows.header);
    m_ListView1->setRows(rows.heading);
    m_lvCompositionmain->setRows(rows.grades);
    m_LvProperties->setRows(rows.values);
    PaintListBands(m_LvComposition, bandColours::kLightYellow, bandColours::kWhite, kMainBandRows);
    PaintListBands(m_ListView1, bandColours::kLightYellow, bandColours::kWhite, kMainBandRows);
    PaintListBands(m_lvCompositionmain, bandColours::kAquaGreen, bandColours::kWhite,
                   kMainBandRows);
}
