#include "reference/core/DesignPages.h"

#include <QRegularExpression>

namespace reference::design {
namespace {

using Kind = DesignRow::Kind;
using Place = DesignPage::TitlePlace;

DesignRow note(const QString& text) {
    DesignRow row;
    row.text = text;
    return row;
}

DesignPage makePage(const QString& formName, const QString& title, double clientWidth,
                    double clientHeight, QSize drawingSize, Place titlePlace) {
    DesignPage page;
    page.formName = formName;
    page.title = title;
    page.clientWidth = clientWidth;
    page.clientHeight = clientHeight;
    page.drawingSize = drawingSize;
    page.titlePlace = titlePlace;
    return page;
}

DesignRow input(const QString& letter, const QString& description, const QString& box,
                const QString& unit) {
    return {Kind::Input, letter, description, box, {}, {}, {}, unit, {}};
}

// An input whose description carries its letter after a run of blanks.
DesignRow inputWithLetter(const QString& description, const QString& box, const QString& unit) {
    return input({}, description, box, unit);
}

DesignRow result(const QString& letter, const QString& box, const QString& unit,
                 const QString& prefix = {}) {
    return {Kind::Result, letter, {}, box, prefix, {}, {}, unit, {}};
}

DesignRow range(const QString& letter, const QString& minBox, const QStringList& joining,
                const QString& maxBox, const QString& unit) {
    return {Kind::Result, letter, {}, minBox, {}, joining, maxBox, unit, {}};
}

// A result row with the name the printed sheet gives it.
DesignRow named(DesignRow row, const QString& sheetName) {
    row.sheetName = sheetName;
    return row;
}

const QString mm = QStringLiteral("mm");
const QString mmTo = QStringLiteral("mm to");
const QString deg = QStringLiteral("°");
const QString degTo = QStringLiteral("° to");
const QString suitDepth = QStringLiteral("mm or suit depth of hole");
const QString bladeNote = QStringLiteral("For Blank (Cut-Off) Length less than Cutter length -");
const QString reductionUnit = QStringLiteral("% Reduction in Area");
const QString openReductionNote =
    QStringLiteral("MAX. REDUCTION IN AREA FOR OPEN EXTRUSION = 30 TO 35 %");

DesignPage cutterQuill() {
    DesignPage page = makePage(QStringLiteral("frmCutterQuill"), QStringLiteral("Cutter and Quill"),
                               14340, 9735, QSize(650, 494), Place::AboveDrawing);
    page.singleBoxLeft = 2520;
    page.rangeMinLeft = 630;
    page.rangeMaxLeft = 2400;
    page.rows = {
        input(QStringLiteral("'W'"), QStringLiteral("Wire Diameter"), QStringLiteral("txtW"), mm),
        note(bladeNote),
        input(QStringLiteral("'Lc'"), QStringLiteral("Cutter Length"), QStringLiteral("txtLc"), mm),
        input(QStringLiteral("'Lb'"), QStringLiteral("Blank Height (Cut-Off) Length"),
              QStringLiteral("txtLb"), mm),
        named(range(QStringLiteral(" 'A'"), QStringLiteral("txtAmin"), {mm, QStringLiteral("to")},
                    QStringLiteral("txtAmax"), mm),
              QStringLiteral("Gap between cutter and quill faces")),
        note(QStringLiteral("Clearance between Cutter and Quill.")),
        note(QStringLiteral("It varies with hardness of wire, usally requiring large amount for "
                            "soft wire and smaller amont for hard wire. ")),
        named(result(QStringLiteral(" 'B'"), QStringLiteral("txtB"), mm),
              QStringLiteral("Width of the cutting land")),
        named(result(QStringLiteral("'C'"), QStringLiteral("txtC"), mm),
              QStringLiteral("Depth of the face relief")),
        note(QStringLiteral("This may increase for soft wire and decrease for hard wire and at a "
                            "time be eliminated completely. This value is same for Cutter and "
                            "Quill")),
        named(result(QStringLiteral("'Dq'"), QStringLiteral("txtDq"), mm),
              QStringLiteral("Quill bore")),
        named(result(QStringLiteral("'Dc'"), QStringLiteral("txtDc"), mm),
              QStringLiteral("Cutter bore")),
        named(result(QStringLiteral("'E'"), QStringLiteral("txtE"), mm),
              QStringLiteral("Outside diameter of the inserts")),
        named(result(QStringLiteral("'R'"), QStringLiteral("txtR"), mm),
              QStringLiteral("Radius on the back of the bores")),
        note(QStringLiteral("This value is same for Cutter Quill")),
        note(bladeNote),
        named(result(QStringLiteral("'H'"), QStringLiteral("txtH"), mm),
              QStringLiteral("Depth of the stock-stopper slot")),
        named(result(QStringLiteral("'J'"), QStringLiteral("txtJ"), mm),
              QStringLiteral("Width of the stock-stopper slot")),
    };
    return page;
}

// The result rows that the two backward-extrusion punches share after their A° row.
QVector<DesignRow> punchAngles(const QString& joining, const QString& unit) {
    return {
        range(QStringLiteral("'B°'"), QStringLiteral("txtBmin"), {joining},
              QStringLiteral("txtBmax"), unit),
        range(QStringLiteral("'C°'"), QStringLiteral("txtCmin"), {joining},
              QStringLiteral("txtCmax"), unit),
        range(QStringLiteral("'D°'"), QStringLiteral("txtDmin"), {joining},
              QStringLiteral("txtDmax"), unit),
    };
}

QVector<DesignRow> punchBody() {
    return {
        result(QStringLiteral("'D2'"), QStringLiteral("txtD2"), mm),
        result(QStringLiteral("'D3'"), QStringLiteral("txtD3"), mm),
        result(QStringLiteral("'D4'"), QStringLiteral("txtD4"), mm),
    };
}

QVector<DesignRow> punchFillets() {
    return {
        result(QStringLiteral("'R1'"), QStringLiteral("txtR1"), mm),
        result(QStringLiteral("'R2'"), QStringLiteral("txtR2"), mm),
    };
}

DesignRow pinLength() {
    return result(QStringLiteral("'H1'"), QStringLiteral("txtH1"), suitDepth, QStringLiteral("<="));
}

QVector<DesignRow> bodyLengths() {
    return {
        result(QStringLiteral("'H2'"), QStringLiteral("txtH2"), mm),
        result(QStringLiteral("'H3'"), QStringLiteral("txtH3"), mm),
    };
}

DesignPage deepHole() {
    DesignPage page = makePage(QStringLiteral("frmDeepHole"),
                               QStringLiteral("Extrusion Punch For Deep Hole - Backward Extrusion"),
                               14715, 9390, QSize(675, 554), Place::Across);
    const QString joining = QStringLiteral(" °  to");
    const QString unit = QStringLiteral(" °");
    page.rows = {input(QStringLiteral("'D'"), QStringLiteral("Dia. of Extruded Hole"),
                       QStringLiteral("txtD"), mm)};
    page.rows += punchBody();
    page.rows += pinLength();
    page.rows += bodyLengths();
    page.rows += range(QStringLiteral("'A°'"), QStringLiteral("txtAmin"), {joining},
                       QStringLiteral("txtAmax"), unit);
    page.rows += punchAngles(joining, unit);
    page.rows += result(QStringLiteral("'X'"), QStringLiteral("txtX"), mm);
    page.rows += note(QStringLiteral("R                   = Radius passing throu' 4 corners"));
    page.rows += punchFillets();
    return page;
}

DesignPage shallowHole() {
    DesignPage page =
        makePage(QStringLiteral("frmShallowHole"),
                 QStringLiteral("Extrusion Punch For Shallow Hole - Backward Extrusion"), 14700,
                 9465, QSize(675, 549), Place::Across);
    const QString joining = QStringLiteral("°  to");
    page.rows = {
        input(QStringLiteral("'D'"), QStringLiteral("Dia. of Extrude Hole"), QStringLiteral("txtD"),
              mm),
        result(QStringLiteral(" 'D1'"), QStringLiteral("txtD1min"),
               QStringLiteral("mm for A° = 170° to 150°")),
        result(QStringLiteral(" 'D1'"), QStringLiteral("txtD1max"),
               QStringLiteral("mm for A° = 120°")),
    };
    page.rows += punchBody();
    page.rows += range(QStringLiteral("'H'"), QStringLiteral("txtHmin"), {mmTo},
                       QStringLiteral("txtHmax"), mm);
    page.rows += pinLength();
    page.rows += bodyLengths();
    // Two alternative nose angles, not a range.
    page.rows += range(QStringLiteral("'A°'"), QStringLiteral("txtAmin"), {QStringLiteral("°  or")},
                       QStringLiteral("txtAmax"), deg);
    page.rows += punchAngles(joining, deg);
    page.rows += range(QStringLiteral("'R'"), QStringLiteral("txtRmin"), {mmTo},
                       QStringLiteral("txtRmax"), mm);
    page.rows += punchFillets();
    return page;
}

DesignPage piercingPunch() {
    DesignPage page = makePage(QStringLiteral("frmPiercingPunch"), QStringLiteral("Piercing Punch"),
                               13980, 7770, QSize(625, 500), Place::AboveLeft);
    page.rows = {
        inputWithLetter(QStringLiteral("Dia. of Pierced Hole                 'D'"),
                        QStringLiteral("txtD"), mm),
        result(QStringLiteral("'D1'"), QStringLiteral("txtD1"), mm),
        result(QStringLiteral("'D2'"), QStringLiteral("txtD2"), mm),
        result(QStringLiteral("'D3'"), QStringLiteral("txtD3min"), mm),
        range(QStringLiteral("'H'"), QStringLiteral("txtHmin"), {mmTo}, QStringLiteral("txtHmax"),
              {}),
        result(QStringLiteral("'H1'"), QStringLiteral("txtH1"),
               QStringLiteral(" mm or suit depth of hole")),
        result(QStringLiteral("'H2'"), QStringLiteral("txtH2"), mm),
        range(QStringLiteral("'A°'"), QStringLiteral("txtAmin"), {degTo}, QStringLiteral("txtAmax"),
              deg),
        range(QStringLiteral("'R'"), QStringLiteral("txtRmin"), {mmTo}, QStringLiteral("txtRmax"),
              mm),
    };
    page.rows += punchFillets();
    return page;
}

QVector<DesignRow> dieInputs() {
    return {
        input(QStringLiteral("'WØ'"), QStringLiteral("Wire / Blank Dia."), QStringLiteral("txtW"),
              mm),
        input(QStringLiteral("'DØ'"), QStringLiteral("Extruded Dia."), QStringLiteral("txtD0"), mm),
    };
}

DesignRow exitBore() {
    return result(QStringLiteral("'D2Ø'"), QStringLiteral("txtD2"), mm);
}

DesignRow land() {
    return range(QStringLiteral("'B'"), QStringLiteral("txtBmin"), {mmTo},
                 QStringLiteral("txtBmax"), mm);
}

DesignRow mouthRadius() {
    return result(QStringLiteral("'R'"), QStringLiteral("txtR"), mm);
}

DesignRow exitTaper() {
    return range(QStringLiteral("'Z°'"), QStringLiteral("txtZmin"), {degTo},
                 QStringLiteral("txtZmax"), deg);
}

DesignPage openSupported() {
    DesignPage page = makePage(QStringLiteral("frmOpenExtrusionSupported"),
                               QStringLiteral("Open Extrusion Dies - Wire Blank Supported"), 13740,
                               8685, QSize(600, 498), Place::Across);
    page.rows = {note(QStringLiteral("LENGTH OF BLANK / DIA. OF BLANK = 10 to 12 MAX.")),
                 note(openReductionNote)};
    page.rows += dieInputs();
    page.rows += {
        result(QStringLiteral("'%'"), QStringLiteral("txtPercent"), reductionUnit),
        result(QStringLiteral("'D1Ø'"), QStringLiteral("txtD1"), mm),
        exitBore(),
        result(QStringLiteral("'A'"), QStringLiteral("txtA"), mm),
        result(QStringLiteral("'C'"), QStringLiteral("txtC"), mm),
        land(),
        mouthRadius(),
        range(QStringLiteral("'X°'"), QStringLiteral("txtXmin"), {degTo}, QStringLiteral("txtXmax"),
              deg),
        result(QStringLiteral("'Y°'"), QStringLiteral("txtY"), QStringLiteral("( 25° max.)")),
        exitTaper(),
    };
    return page;
}

DesignPage openUnsupported() {
    DesignPage page = makePage(QStringLiteral("frmOpenExtrusionUnsupported"),
                               QStringLiteral("Open Extrusion Dies - Wire Blank Unsupported"),
                               13995, 8490, QSize(600, 500), Place::Across);
    page.rows = {note(QStringLiteral("PRE-HEADING CAN BE DONE ALONG WITH EXTRUSION")),
                 note(QStringLiteral("LENGTH OF BLANK / DIA. OF BLANK = 8 TO 10 MAX.")),
                 note(openReductionNote)};
    page.rows += dieInputs();
    page.rows += {
        result(QStringLiteral("'%'"), QStringLiteral("txtPercent"), reductionUnit),
        range(QStringLiteral("'D1Ø'"), QStringLiteral("txtD1min"), {mmTo},
              QStringLiteral("txtD1max"), mm),
        exitBore(),
        land(),
        mouthRadius(),
        result(QStringLiteral("'X°'"), QStringLiteral("txtX"), deg),
        exitTaper(),
    };
    return page;
}

DesignPage trappedExtrusion() {
    DesignPage page =
        makePage(QStringLiteral("frmTrappedExtrusion"), QStringLiteral("Trapped Extrusion Dies"),
                 13965, 8625, QSize(600, 500), Place::AboveLeft);
    page.rows = {
        note(QStringLiteral("MAX. REDUCTION IN AREA FOR TRAPPED EXTRUTION")),
        note(QStringLiteral("75% MAX. FOR C% < 0.3")),
        note(QStringLiteral("60% MAX. FOR C% > 0.3")),
        note(QStringLiteral("60% MAX. FOR ALLOY STEEL")),
        inputWithLetter(QStringLiteral("Wire / Blank Dia.                    'WØ'"),
                        QStringLiteral("txtW"), mm),
        inputWithLetter(QStringLiteral("Wire / Blank Lenght                'H'"),
                        QStringLiteral("txtH"), mm),
        inputWithLetter(QStringLiteral("Extruded Dia.                          'DØ'"),
                        QStringLiteral("txtD0"), mm),
        result(QStringLiteral("'%'"), QStringLiteral("txtPercent"),
               QStringLiteral("%   Reduction in Area")),
        result(QStringLiteral("'D1Ø'"), QStringLiteral("txtD1"), mm),
        exitBore(),
        land(),
        result(QStringLiteral("'C'"), QStringLiteral("txtC"), mm),
        result(QStringLiteral("'D'"), QStringLiteral("txtD"), mm),
        result(QStringLiteral("'H-C+D'"), QStringLiteral("txtHCD"),
               QStringLiteral("mm   Height of front insert")),
        mouthRadius(),
        result(QStringLiteral("' r '"), QStringLiteral("txtsr"), mm),
        result(QStringLiteral("'R1,E'"), QStringLiteral("txtR1e"), mm),
        exitTaper(),
    };
    return page;
}

DesignPage slidingDie() {
    DesignPage page =
        makePage(QStringLiteral("frmSlidingDie"), QStringLiteral("Sliding Die Design"), 15240, 7755,
                 QSize(700, 500), Place::AboveLeft);
    page.rows = {
        input(QStringLiteral("'DØ'"), QStringLiteral("Outside Dia."), QStringLiteral("txtD"), mm),
        input(QStringLiteral("'dØ'"), QStringLiteral("Hole Dia."), QStringLiteral("txtsd"), mm),
        input(QStringLiteral("'J'"), QStringLiteral("Hole Depth"), QStringLiteral("txtJ"), mm),
        result(QStringLiteral("'%Ra'"), QStringLiteral("txtPercent"), reductionUnit),
        result(QStringLiteral("'S'"), QStringLiteral("txtS"), mm),
        note(QStringLiteral("CLEARANCE C1 > CLEARANCE C2 ")),
        note(QStringLiteral("A = ")),
        note(QStringLiteral("E =")),
        note(QStringLiteral("KICKOUT LENGTH = ")),
        note(QStringLiteral("H = ")),
        note(QStringLiteral("Note :")),
        note(QStringLiteral("Sliding die must be used when backward extruding a hole in die end of "
                            "a blank that has an external shoulder. This must be done to control "
                            "the external shape while the backward extrusion takes place. ")),
        note(QStringLiteral("Sliding die is also used when backward extruding a hole in a part "
                            "that had staight O.D. Sliding die is used to eliminate the friction "
                            "that would exist between the O.D. of the part and the die wall. "
                            "The sliding die helps to minimize the overall load for backward "
                            "extrusion.")),
    };
    return page;
}

} // namespace

const QVector<DesignPage>& designPages() {
    static const QVector<DesignPage> pages{cutterQuill(),      shallowHole(),   deepHole(),
                                           piercingPunch(),    openSupported(), openUnsupported(),
                                           trappedExtrusion(), slidingDie()};
    return pages;
}

const DesignPage* findDesignPage(const QString& formName) {
    for (const DesignPage& page : designPages())
        if (page.formName == formName)
            return &page;
    return nullptr;
}

namespace {
// "Dia. of Pierced Hole                 'D'": the description, blanks and the quoted letter.
const QRegularExpression kCarriedLetter(QStringLiteral(R"(^(.*?)\s+'([^']+)'\s*$)"));
} // namespace

QString bareLetter(const DesignRow& row) {
    if (row.letter.isEmpty()) {
        const QRegularExpressionMatch m = kCarriedLetter.match(row.text);
        return m.hasMatch() ? m.captured(2).trimmed() : QString();
    }
    QString letter = row.letter.trimmed();
    letter.remove(QLatin1Char('\''));
    return letter.trimmed();
}

QString bareDescription(const DesignRow& row) {
    if (row.kind != DesignRow::Kind::Input)
        return {};
    const QRegularExpressionMatch m = kCarriedLetter.match(row.text);
    return row.letter.isEmpty() && m.hasMatch() ? m.captured(1).trimmed() : row.text;
}

} // namespace reference::design
