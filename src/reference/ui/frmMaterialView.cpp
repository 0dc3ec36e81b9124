#include "reference/ui/frmMaterialView.h"

#include "platform/ui/TabChain.h"
#include "reference/core/MaterialViewRecords.h"
#include "reference/ui/PaintListBands.h"
#include "reference/ui/ReportList.h"

#include "platform/core/MessageService.h"
#include "reference/core/ToolMatId.h"
#include "reference/core/ToolingDatabase.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QTimer>

namespace {

// Where the two windows differ, in twips.
struct ViewLayout {
    double clientHeight;
    double mainHeight;        // lvCompositionmain
    double compositionHeight; // LvComposition
    double propertiesTop;     // LvProperties
    double buttonsTop;
    int mainBandRows; // rows of the grade list's band
};

ViewLayout layoutOf(materialViews::Variant variant) {
    if (variant == materialViews::Variant::New)
        return {3180, 1695, 2130, 2235, 2760, 8};
    return {2760, 1290, 1725, 1800, 2280, 6};
}

} // namespace

frmMaterialView::frmMaterialView(materialViews::Variant variant)
    : MaterialWindow(QStringLiteral("Material Composition and Heat Treatment"), 11850,
                     layoutOf(variant).clientHeight, QPageLayout::Landscape),
      m_variant(variant) {
    const ViewLayout l = layoutOf(variant);
    m_lvCompositionmain =
        new ReportList(QStringLiteral("lvCompositionmain"), QStringLiteral("lvCompositionmain"),
                       {1440, 1560, 1440}, this);
    setTwipsGeometry(m_lvCompositionmain, 120, 540, 4455, l.mainHeight);
    m_LvComposition =
        new ReportList(QStringLiteral("LvComposition"), QStringLiteral("LvComposition"),
                       {800, 800, 800, 800, 800, 800, 700, 800, 900}, this);
    setTwipsGeometry(m_LvComposition, 4560, 120, 7185, l.compositionHeight);
    m_LvComposition->setHeaderRows(2);
    m_LvProperties = new ReportList(QStringLiteral("LvProperties"), QString(),
                                    {4435, 1585, 1585, 1585, 1500}, this);
    setTwipsGeometry(m_LvProperties, 120, l.propertiesTop, 11625, 420);
    m_LvProperties->setHeaderRows(1);
    placeButtons(4440, 5880, l.buttonsTop);

    keyboardFocus::setTabChain(
        {m_lvCompositionmain, printButton(), exitButton(), m_LvComposition, m_LvProperties});
}

void frmMaterialView::rebuild() {
    materialViews::ViewInput input;
    input.variant = m_variant;
    try {
        input =
            materialViews::readViewRecords(toolingDatabase::connection(), gToolMatId, m_variant);
        m_unreadableId.reset();
    } catch (const AppError& e) {
        reportUnreadable(e.description());
    }
    m_grade = materialViews::gradeOf(input);
    const materialViews::ViewRows rows = materialViews::buildViewRows(input);
    m_LvComposition->setRows(rows.composition);
    m_lvCompositionmain->setRows(rows.compositionMain);
    m_LvProperties->setRows(rows.properties);
    const int mainRows = layoutOf(m_variant).mainBandRows;
    PaintListBands(m_LvComposition, bandColours::kLightYellow, bandColours::kWhite, mainRows);
    PaintListBands(m_lvCompositionmain, bandColours::kAquaGreen, bandColours::kWhite, mainRows);
    PaintListBands(m_LvProperties, bandColours::kLightYellow, bandColours::kWhite, mainRows);
}

QString frmMaterialView::documentName() const {
    return m_grade.isEmpty() ? windowTitle() : m_grade + QStringLiteral(" - ") + windowTitle();
}

// The lists are read again at every activation: a failure is told once for each grade, after
// the window has come up, so that closing the message does not bring it back.
void frmMaterialView::reportUnreadable(const QString& why) {
    if (m_unreadableId == gToolMatId)
        return;
    m_unreadableId = gToolMatId;
    QTimer::singleShot(0, this, [this, why] {
        msg::show(QStringLiteral("The tooling data could not be read (%1), so this window shows no "
                                 "values. Close the \"Tooling Materials\" window and open it "
                                 "again.")
                      .arg(why.endsWith(QLatin1Char('.')) ? why.chopped(1) : why),
                  windowTitle(), msg::Icon::Critical);
    });
}
