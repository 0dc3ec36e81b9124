#include "reference/core/ReferencePages.h"

#include "printing/core/DrawOps.h"

namespace reference {
namespace {

constexpr double kTwipsPerPixel = 15;

QString drawingPath(const QString& form, const QString& picture) {
    return QStringLiteral(":/reference/%1_%2.svg").arg(form, picture);
}

QRectF buttonsAt(double left, double top) {
    return QRectF(left, top, 2 * kButtonWidth + 60, kButtonHeight);
}

// The page of the four insert pages and the venting page: the title frame over the
// "Parameters" frame in a column on the left, the buttons below them, and the drawing on the
// right, centred in the space beside the column.
ReferencePage parametersPage(const QString& name, const QString& caption, QSizeF client,
                             QSizeF drawingPixels, const QString& picture,
                             QVector<ParameterEntry> parameters) {
    constexpr double kColumnLeft = 90;
    constexpr double kColumnWidth = 4300;
    constexpr double kTitleHeight = 1500;
    constexpr double kGap = 120;

    ReferencePage page;
    page.name = name;
    page.caption = caption;
    page.title = caption;
    page.client = client;
    page.titleFrame = QRectF(kColumnLeft, kGap, kColumnWidth, kTitleHeight);
    const double buttonsTop = client.height() - kGap - kButtonHeight;
    const double parametersTop = page.titleFrame.bottom() + kGap;
    page.parametersFrame =
        QRectF(kColumnLeft, parametersTop, kColumnWidth, buttonsTop - kGap - parametersTop);
    page.parameters = std::move(parameters);
    page.buttons = buttonsAt(kColumnLeft + (kColumnWidth - 2 * kButtonWidth - 60) / 2, buttonsTop);

    const QSizeF size = drawingPixels * kTwipsPerPixel;
    const double spaceLeft = kColumnLeft + kColumnWidth + 45;
    // The drawing's border (one pixel on each side) stays inside the client area.
    const double left = spaceLeft + (client.width() - spaceLeft - size.width() - 30) / 2 + 15;
    const double top = (client.height() - size.height()) / 2;
    page.pictures = {{QStringLiteral("picDrawing"),
                      drawingPath(name, picture),
                      drawingPixels,
                      QRectF(QPointF(left, top), size),
                      {}}};
    return page;
}

ReferencePage dieCaseAndInsertRatio() {
    const QString name = QStringLiteral("frmDieCaseAndInsertRatio");
    ReferencePage page;
    page.name = name;
    page.caption = QStringLiteral("Die Case and Insert Ratios For Cold Forming");
    page.title = QStringLiteral("Die Case and Insert Ratios For Cold Formimg ");
    page.client = QSizeF(14625, 8490);
    page.titleFrame = QRectF(120, 60, 14385, 780);
    page.fixedTop = 50;

    // The five dies of the strip, each with its rule, under its drawing.
    const QStringList rules = {
        QStringLiteral("Shallow Counterbore Die\nD1 = B"),
        QStringLiteral("Deep Counterbore Die\nD1 = A"),
        QStringLiteral("Countersunk Die\nD1 = (2 x A + B) / 3"),
        QStringLiteral("Hex or Square Cavity Die\nD1 = A (across corners)"),
        QStringLiteral("Spherical Cavity Die\nD1 = 0.8 x A"),
    };
    QVector<PictureCaption> ruleCaptions;
    const double cell = 849.0 / rules.size();
    for (int i = 0; i < rules.size(); ++i)
        ruleCaptions.append({rules[i], QRectF(i * cell + 4, 176, cell - 8, 30)});

    page.pictures = {
        {QStringLiteral("picCasedDies"),
         drawingPath(name, QStringLiteral("CasedDies")),
         QSizeF(400, 220),
         QRectF(120, 960, 5940, 2880),
         {}},
        {QStringLiteral("picMultipleBore"), drawingPath(name, QStringLiteral("MultipleBore")),
         QSizeF(849, 210), QRectF(945, 4275, 849 * kTwipsPerPixel, 210 * kTwipsPerPixel),
         ruleCaptions},
    };
    page.labels = {
        {QStringLiteral("lblGuidelines"), QStringLiteral("Design Guidelines:"),
         QRectF(6300, 960, 4000, 285), true, false},
        {QStringLiteral("lblMultipleBore"),
         QStringLiteral("For Die with multiple bore - D1 should be taken as follows -"),
         QRectF(945, 3975, 9000, 255), false, false},
        {QStringLiteral("lblNote1"),
         QStringLiteral("Note - To calculate D2 && D3 and interference between die and cases "
                        "for given D1 && D4 use "),
         QRectF(120, 7530, 14385, 240), false, true},
        {QStringLiteral("lblNote2"),
         QStringLiteral("'Single Case Die' and 'Double Case Die' Program"),
         QRectF(120, 7770, 14385, 240), false, true},
    };
    page.guidelines = QRectF(6300, 1305, 8205, 1500);
    page.buttons = buttonsAt((14625 - 2 * kButtonWidth - 60) / 2, 8055);
    return page;
}

ReferencePage basicInsertTechniques() {
    const QString name = QStringLiteral("frmBasicInsertTechniques");
    ReferencePage page;
    page.name = name;
    page.caption = QStringLiteral("Basic Insert Techniques");
    page.title = page.caption;
    page.client = QSizeF(5625, 10770);
    page.titleFrame = QRectF(120, 60, 5385, 780);

    // Each column holds four sections, each named on a strip at its foot.
    const QStringList sections = {
        QStringLiteral("Single Case - Plain Bore"),
        QStringLiteral("Double Case - Plain Bore"),
        QStringLiteral("Multiple Inserts - Transverse Division"),
        QStringLiteral("Multiple Inserts - Longitudinal Division"),
    };
    QVector<PictureCaption> names;
    const double section = 590.0 / sections.size();
    for (int i = 0; i < sections.size(); ++i)
        names.append({sections[i], QRectF(3, (i + 1) * section - 32, 164, 29)});

    const QSizeF pixels(170, 590);
    const QSizeF size = pixels * kTwipsPerPixel;
    page.pictures = {
        {QStringLiteral("picStraight"), drawingPath(name, QStringLiteral("Straight")), pixels,
         QRectF(QPointF(195, 930), size), names},
        {QStringLiteral("picTaper"), drawingPath(name, QStringLiteral("Taper")), pixels,
         QRectF(QPointF(2880, 930), size), names},
    };
    page.labels = {
        {QStringLiteral("lblDesigns"),
         QStringLiteral("   STRAIGHT INSERT DESIGN                   TAPER INSERT DESIGN"),
         QRectF(195, 9855, 5265, 255), false, false},
    };
    page.buttons = buttonsAt((5625 - 2 * kButtonWidth - 60) / 2, 10260);
    return page;
}

QVector<ReferencePage> buildPages() {
    const QString d1 = QStringLiteral("D1 = ");
    const QString d2 = QStringLiteral("D2 = ");
    const QString d3 = QStringLiteral("D3 = ");
    const QString d4 = QStringLiteral("D4 = ");
    const QString lengths = QStringLiteral("L1, L2 = ");
    const QString note = QStringLiteral("Note:");
    const QString lengthsText = QStringLiteral("Length to suit part being made.");
    const QString nominal = QStringLiteral("Nominal diameter based on proper insert to case ratio");
    const QString pressFit =
        QStringLiteral("For press fit, interference amount can be added either to insert or "
                       "diecase.");
    const QString inserts = QStringLiteral("Inserts");

    return {
        dieCaseAndInsertRatio(),
        basicInsertTechniques(),
        parametersPage(
            QStringLiteral("frmSingleStraightInsert"), QStringLiteral("Single Straight Insert"),
            QSizeF(13755, 7920), QSizeF(600, 500), QStringLiteral("Insert"),
            {{d1, QStringLiteral("Nominal diameter based on proper insert to case ratio for press "
                                 "fit, interference amount can be added either to inster or "
                                 "diecase.")},
             {d2, QStringLiteral("D1 - 0.05 mm to 0.12 mm depending somewhat on the total amount "
                                 "of calculated press fit, amount of work being done and I.D. "
                                 "geometry.")},
             {QStringLiteral("L = "), QStringLiteral("Length of suit part being made.")},
             {note, QStringLiteral("When L/D1 become less than 1 the possibility of inset comming "
                                   "out of diecase comming out of die case, under working load, "
                                   "increases and trapered O.D. insert should be considered.")}}),
        parametersPage(
            QStringLiteral("frmMultipleStraightInsert"),
            QStringLiteral("Multiple Straight Insert - Transverse Division"), QSizeF(15015, 10170),
            QSizeF(685, 600), inserts,
            {{d1, QStringLiteral("Nominal diameter based on proper insert to case ratio for press "
                                 "fit. Interference amount can be added either to inster or die "
                                 "case.")},
             {d2, QStringLiteral("D1 - 0.025 mm TO 0.12 mm")},
             {d3, QStringLiteral("D2 - 0.000 mm TO 0.08 mm")},
             {d4, QStringLiteral("D3 - 0.000 mm TO 0.08 mm")},
             {note, QStringLiteral("Relation between diameters D1,D2,D3 & D4 depend on total "
                                   "amount of calculated press fit, amount of work being done in "
                                   "each insert, I.D. geometry, total number of insert involved, "
                                   "material of each insert.")},
             {lengths, lengthsText},
             {note, QStringLiteral("When L/D1 become less than 1, the possibility of the insert "
                                   "comming out of die case,under working load increases and in "
                                   "such case trapered O.D. insert should be considered. Refer "
                                   "\"design parameters for multiple tapered insert - transverse "
                                   "division\"")}}),
        parametersPage(QStringLiteral("frmMultipleTaperedInsert"),
                       QStringLiteral("Multiple Tapered Insert - Transverse Division"),
                       QSizeF(14490, 8610), QSizeF(650, 500), inserts,
                       {{d1, nominal},
                        {QString(), pressFit},
                        {d2, QStringLiteral("D1 + 2 ( Tan A\u00B0 x L1 )")},
                        {d3, QStringLiteral("D2 - 0.05 mm TO 0.10 mm depending somewhat on total "
                                            "amount of calculated press fit.")},
                        {d4, QStringLiteral("D3 + 2 (Tan A\u00B0x L2 )")},
                        {lengths, lengthsText}}),
        parametersPage(QStringLiteral("frmtwopieceinsert"),
                       QStringLiteral("Multiple Insert - Longitudinal Division"),
                       QSizeF(14100, 8685), QSizeF(625, 500), inserts,
                       {{d1, nominal},
                        {QString(), pressFit},
                        {d2, QStringLiteral("Determined by part to be formed.")},
                        {d3, QStringLiteral("D1 + 2 ( Tan A\u00B0 x L1 )")},
                        {d4, QStringLiteral("D2 - 0.05 mm TO 0.10 mm depending somewhat on total "
                                            "amount of calculated press fit.")},
                        {lengths, lengthsText}}),
        parametersPage(
            QStringLiteral("frmVenting"), QStringLiteral("Venting Of Cold Forming Tool"),
            QSizeF(14985, 8580), QSizeF(700, 500), QStringLiteral("Vents"),
            {{QString(), QStringLiteral("Venting for air and oil is one of most important features "
                                        "of sound tool design. The absence of vents can have a "
                                        "tremendously negative effect on shape of the part coming "
                                        "from die cavity and overall life of tooling.")}}),
    };
}

} // namespace

const QVector<ReferencePage>& referencePages() {
    static const QVector<ReferencePage> pages = buildPages();
    return pages;
}

const ReferencePage* referencePage(const QString& name) {
    for (const ReferencePage& page : referencePages()) {
        if (page.name == name)
            return &page;
    }
    return nullptr;
}

QString shownCaption(const QString& stored) {
    return printing::withoutPrefixes(stored);
}

} // namespace reference
