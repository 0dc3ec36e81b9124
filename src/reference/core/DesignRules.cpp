#include "reference/core/DesignRules.h"

#include "forms/core/InputValue.h"
#include "reference/core/DesignConstants.h"
#include "reference/core/DesignFormat.h"

#include <QVector>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace reference::design {
namespace {

using forms::InputValue;
using Inputs = QHash<QString, InputValue>;
using Values = QHash<QString, double>; // the valid inputs of a box, by box name

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct InputSpec {
    QString box;
    QString letter; // as rule messages name it
    bool optional = false;
};

struct Rule {
    QString text;
    QStringList names; // the input boxes the rule names
    std::function<bool(const Inputs&)> holds;
};

struct BoxSpec {
    QString box;
    Format format;
    QStringList reads; // empty: a constant, which reads every input of its page
    // The value from the box's inputs; NaN when the box's own condition fails.
    std::function<double(const Values&)> value;
    QString text = {}; // the text of a Format::Text box
};

struct PageRules {
    QString formName;
    QVector<InputSpec> inputs;
    QVector<Rule> rules;
    QVector<BoxSpec> boxes;
    std::function<QString(const Inputs&, const DesignResult&)> limitNote;
};

// Rules ------------------------------------------------------------------------------------

Rule positive(const InputSpec& in) {
    return {in.letter + QStringLiteral(" > 0 is required"), {in.box}, [in](const Inputs& inputs) {
                const InputValue v = inputs.value(in.box);
                // An optional input that is not given is skipped.
                return (in.optional && v.state == InputValue::NotGiven) || v.isPositive();
            }};
}

// "x >= 1 is required": the least size the proportions are written for.
Rule notBelowLeastSize(const InputSpec& in) {
    return {in.letter + QStringLiteral(" >= %1 is required").arg(kLeastSize),
            {in.box},
            [in](const Inputs& inputs) {
                const InputValue v = inputs.value(in.box);
                return v.isValid() && v.value >= kLeastSize;
            }};
}

// "a < b is required": holds only when both are given, valid and positive.
Rule less(const InputSpec& a, const InputSpec& b) {
    return {a.letter + QStringLiteral(" < ") + b.letter + QStringLiteral(" is required"),
            {a.box, b.box},
            [a, b](const Inputs& inputs) {
                const InputValue x = inputs.value(a.box), y = inputs.value(b.box);
                return x.isPositive() && y.isPositive() && x.value < y.value;
            }};
}

// Boxes ------------------------------------------------------------------------------------

BoxSpec length(const QString& box, const QStringList& reads,
               std::function<double(const Values&)> value) {
    return {box, Format::Length, reads, std::move(value)};
}

BoxSpec percent(const QString& box, const QStringList& reads,
                std::function<double(const Values&)> value) {
    return {box, Format::Percent, reads, std::move(value)};
}

BoxSpec angle(const QString& box, double degrees) {
    return {box, Format::Angle, {}, [degrees](const Values&) { return degrees; }};
}

BoxSpec text(const QString& box, const QString& shown) {
    return {box, Format::Text, {}, [](const Values&) { return 0.0; }, shown};
}

// Helpers of the proportions ---------------------------------------------------------------

double relief(double x) {
    return std::clamp(kReliefFactor * x, kReliefMin, kReliefMax);
}
double clearance(double x) {
    return std::max(kClearMin, kClearFactor * x);
}
double guide(double w) {
    return w + clearance(w);
}
double exitBore(double d0) {
    return d0 + clearance(d0);
}
double landMin(double d0) {
    return std::min(kLandMinFactor * d0, kLandMinCap);
}
double landMax(double d0) {
    return std::min(kLandMaxFactor * d0, kLandMaxCap);
}
double mouthRadius(double w) {
    return std::max(kMouthRadiusMin, kMouthRadiusFactor * w);
}
double reduction(double from, double to) {
    return (1 - (to * to) / (from * from)) * 100;
}
double tanDeg(double degrees) {
    return std::tan(degrees * std::numbers::pi / 180);
}
// The value a length box shows, as a number (H-C+D adds the boxes as shown).
double shownLength(double v) {
    return formatValue(v, Format::Length).toDouble();
}

// Pages ------------------------------------------------------------------------------------

const QString W = QStringLiteral("txtW");
const QString D = QStringLiteral("txtD");
const QString D0 = QStringLiteral("txtD0");

PageRules cutterQuill() {
    const InputSpec w{W, QStringLiteral("W")};
    const InputSpec lc{QStringLiteral("txtLc"), QStringLiteral("Lc"), true};
    const InputSpec lb{QStringLiteral("txtLb"), QStringLiteral("Lb"), true};
    const QStringList r{W};
    // The stock-stopper slot exists only for a blank shorter than the cutter.
    const auto slot = [lc, lb](const Values& v, double value) {
        return v[lb.box] < v[lc.box] ? value : kNone;
    };
    return {
        QStringLiteral("frmCutterQuill"),
        {w, lc, lb},
        {positive(w), notBelowLeastSize(w), positive(lc), positive(lb)},
        {
            length(QStringLiteral("txtAmin"), r, [](const Values& v) { return kCqGapHard * v[W]; }),
            length(QStringLiteral("txtAmax"), r, [](const Values& v) { return kCqGapSoft * v[W]; }),
            length(QStringLiteral("txtB"), r,
                   [](const Values& v) { return std::max(kCqLandMin, kCqLandFactor * v[W]); }),
            length(QStringLiteral("txtC"), r,
                   [](const Values& v) { return kCqReliefDepth * v[W]; }),
            length(QStringLiteral("txtDq"), r, [](const Values& v) { return guide(v[W]); }),
            length(QStringLiteral("txtDc"), r,
                   [](const Values& v) { return guide(v[W]) + clearance(v[W]); }),
            length(QStringLiteral("txtE"), r, [](const Values& v) { return kCqInsertOd * v[W]; }),
            length(QStringLiteral("txtR"), r, [](const Values& v) { return mouthRadius(v[W]); }),
            length(QStringLiteral("txtH"), {lc.box, lb.box},
                   [slot, lc, lb](const Values& v) { return slot(v, v[lc.box] - v[lb.box]); }),
            length(QStringLiteral("txtJ"), {W, lc.box, lb.box},
                   [slot](const Values& v) { return slot(v, kCqSlotWidth * v[W]); }),
        },
        {}};
}

// The body, head and angles shared by the two backward-extrusion punches.
QVector<BoxSpec> punchBody() {
    const QStringList r{D};
    return {
        length(QStringLiteral("txtD2"), r, [](const Values& v) { return v[D] - 2 * relief(v[D]); }),
        length(QStringLiteral("txtD3"), r, [](const Values& v) { return kBodyFactor * v[D]; }),
        length(QStringLiteral("txtD4"), r,
               [](const Values& v) { return kHeadFactor * kBodyFactor * v[D]; }),
        length(QStringLiteral("txtH2"), r,
               [](const Values& v) { return kBodyLength * kBodyFactor * v[D]; }),
        length(QStringLiteral("txtH3"), r,
               [](const Values& v) { return kHeadThickness * kHeadFactor * kBodyFactor * v[D]; }),
        angle(QStringLiteral("txtBmin"), kBackTaperMin),
        angle(QStringLiteral("txtBmax"), kBackTaperMax),
        angle(QStringLiteral("txtCmin"), kNeckMin),
        angle(QStringLiteral("txtCmax"), kNeckMax),
        angle(QStringLiteral("txtDmin"), kHeadChamferMin),
        angle(QStringLiteral("txtDmax"), kHeadChamferMax),
        length(QStringLiteral("txtR1"), r, [](const Values& v) { return kRootFillet * v[D]; }),
        length(QStringLiteral("txtR2"), r,
               [](const Values& v) { return std::max(kLandRadiusMin, kLandRadiusFactor * v[D]); }),
    };
}

PageRules deepHole() {
    const InputSpec d{D, QStringLiteral("D")};
    const QStringList r{D};
    QVector<BoxSpec> boxes = punchBody();
    boxes += {
        length(QStringLiteral("txtH1"), r, [](const Values& v) { return kDeepPinLength * v[D]; }),
        angle(QStringLiteral("txtAmin"), kDeepNoseMin),
        angle(QStringLiteral("txtAmax"), kDeepNoseMax),
        length(QStringLiteral("txtX"), r, [](const Values& v) { return kNoseFlat * v[D]; }),
    };
    return {QStringLiteral("frmDeepHole"), {d}, {positive(d), notBelowLeastSize(d)}, boxes, {}};
}

PageRules shallowHole() {
    const InputSpec d{D, QStringLiteral("D")};
    const QStringList r{D};
    QVector<BoxSpec> boxes = punchBody();
    boxes += {
        length(QStringLiteral("txtD1min"), r,
               [](const Values& v) { return kShallowFlatMin * v[D]; }),
        length(QStringLiteral("txtD1max"), r,
               [](const Values& v) { return kShallowFlatMax * v[D]; }),
        length(QStringLiteral("txtHmin"), r,
               [](const Values& v) {
                   return std::max(kShallowLandMin, kShallowLandMinFactor * v[D]);
               }),
        length(QStringLiteral("txtHmax"), r,
               [](const Values& v) {
                   return std::max(kShallowLandMax, kShallowLandMaxFactor * v[D]);
               }),
        length(QStringLiteral("txtH1"), r,
               [](const Values& v) { return kShallowPinLength * v[D]; }),
        text(QStringLiteral("txtAmin"), QString::fromLatin1(kShallowNoseFlat)),
        text(QStringLiteral("txtAmax"), QString::fromLatin1(kShallowNoseSteep)),
        length(QStringLiteral("txtRmin"), r,
               [](const Values& v) { return kShallowCornerMin * v[D]; }),
        length(QStringLiteral("txtRmax"), r,
               [](const Values& v) { return kShallowCornerMax * v[D]; }),
    };
    return {QStringLiteral("frmShallowHole"), {d}, {positive(d), notBelowLeastSize(d)}, boxes, {}};
}

PageRules piercingPunch() {
    const InputSpec d{D, QStringLiteral("D")};
    const QStringList r{D};
    // The shank and head follow the extrusion punch's body and head.
    const auto head = [](const Values& v) { return kHeadFactor * kBodyFactor * v[D]; };
    return {
        QStringLiteral("frmPiercingPunch"),
        {d},
        {positive(d), notBelowLeastSize(d)},
        {
            length(QStringLiteral("txtD1"), r,
                   [](const Values& v) { return v[D] - 2 * relief(v[D]); }),
            length(QStringLiteral("txtD2"), r, [](const Values& v) { return kBodyFactor * v[D]; }),
            length(QStringLiteral("txtD3min"), r, head),
            length(QStringLiteral("txtHmin"), r,
                   [](const Values& v) { return kPierceLandMin * v[D]; }),
            length(QStringLiteral("txtHmax"), r,
                   [](const Values& v) { return kPierceLandMax * v[D]; }),
            length(QStringLiteral("txtH1"), r,
                   [](const Values& v) { return kDeepPinLength * v[D]; }),
            length(QStringLiteral("txtH2"), r,
                   [head](const Values& v) { return kHeadThickness * head(v); }),
            angle(QStringLiteral("txtAmin"), kPierceConeMin),
            angle(QStringLiteral("txtAmax"), kPierceConeMax),
            length(QStringLiteral("txtRmin"), r,
                   [](const Values& v) { return kPierceFilletMin * v[D]; }),
            length(QStringLiteral("txtRmax"), r,
                   [](const Values& v) { return kPierceFilletMax * v[D]; }),
            length(QStringLiteral("txtR1"), r,
                   [head](const Values& v) {
                       return std::max(kPierceHeadFilletMin, kPierceHeadFilletFactor * head(v));
                   }),
            length(
                QStringLiteral("txtR2"), r,
                [](const Values& v) { return std::max(kLandRadiusMin, kLandRadiusFactor * v[D]); }),
        },
        {}};
}

// "% <= limit is required" after filling, when the reduction is shown and above the limit.
std::function<QString(const Inputs&, const DesignResult&)> reductionNote(double limit) {
    return [limit](const Inputs& in, const DesignResult& result) {
        if (!result.boxes.contains(QStringLiteral("txtPercent")) ||
            reduction(in.value(W).value, in.value(D0).value) <= limit)
            return QString();
        return QStringLiteral("% <= %1 is required").arg(limit);
    };
}

// The inputs, rules and the reduction box of the three extrusion-die pages.
PageRules extrusionDie(const QString& formName, double reductionLimit) {
    const InputSpec w{W, QStringLiteral("W\u00d8")};
    const InputSpec d0{D0, QStringLiteral("D\u00d8")};
    return {formName,
            {w, d0},
            {positive(w), notBelowLeastSize(w), positive(d0), less(d0, w)},
            {percent(QStringLiteral("txtPercent"), {W, D0},
                     [](const Values& v) { return reduction(v[W], v[D0]); })},
            reductionNote(reductionLimit)};
}

const QStringList kDie{W, D0};

BoxSpec exitBoreBox() {
    return length(QStringLiteral("txtD2"), kDie, [](const Values& v) { return exitBore(v[D0]); });
}
QVector<BoxSpec> landBoxes() {
    return {
        length(QStringLiteral("txtBmin"), kDie, [](const Values& v) { return landMin(v[D0]); }),
        length(QStringLiteral("txtBmax"), kDie, [](const Values& v) { return landMax(v[D0]); })};
}
BoxSpec mouthRadiusBox() {
    return length(QStringLiteral("txtR"), kDie, [](const Values& v) { return mouthRadius(v[W]); });
}

PageRules openSupported() {
    PageRules page = extrusionDie(QStringLiteral("frmOpenExtrusionSupported"), kOpenReductionLimit);
    page.boxes += {
        length(QStringLiteral("txtD1"), kDie, [](const Values& v) { return guide(v[W]); }),
        exitBoreBox(),
        length(QStringLiteral("txtA"), kDie, [](const Values& v) { return kSupportLength * v[W]; }),
        // The axial length of the reduction cone, taken at the middle of its angle range.
        length(QStringLiteral("txtC"), kDie,
               [](const Values& v) { return (guide(v[W]) - v[D0]) / (2 * tanDeg(kConeMid / 2)); }),
    };
    page.boxes += landBoxes();
    page.boxes += {
        mouthRadiusBox(),
        angle(QStringLiteral("txtXmin"), kOpenConeMin),
        angle(QStringLiteral("txtXmax"), kOpenConeMax),
        angle(QStringLiteral("txtY"), kLeadInChamfer),
        angle(QStringLiteral("txtZmin"), kExitTaperMin),
        angle(QStringLiteral("txtZmax"), kExitTaperMax),
    };
    return page;
}

PageRules openUnsupported() {
    PageRules page =
        extrusionDie(QStringLiteral("frmOpenExtrusionUnsupported"), kOpenReductionLimit);
    page.boxes += {
        length(QStringLiteral("txtD1min"), kDie, [](const Values& v) { return guide(v[W]); }),
        length(QStringLiteral("txtD1max"), kDie,
               [](const Values& v) {
                   return v[W] + std::max(kMouthClearMaxMin, kMouthClearMaxFactor * v[W]);
               }),
        exitBoreBox(),
    };
    page.boxes += landBoxes();
    page.boxes += {
        mouthRadiusBox(),
        angle(QStringLiteral("txtX"), kUnsupportedCone),
        angle(QStringLiteral("txtZmin"), kExitTaperMin),
        angle(QStringLiteral("txtZmax"), kExitTaperMax),
    };
    return page;
}

PageRules trappedExtrusion() {
    PageRules page = extrusionDie(QStringLiteral("frmTrappedExtrusion"), kTrappedReductionLimit);
    const InputSpec h{QStringLiteral("txtH"), QStringLiteral("H")};
    // Inputs in the page's order; the rules keep the open pages' order with H last.
    page.inputs.insert(1, h);
    page.rules.append(positive(h));
    const auto seam = [](const Values& v) { return kSeamHeight * v[W]; };
    const auto lead = [](const Values& v) { return kPunchLead * v[W]; };
    page.boxes += {
        length(QStringLiteral("txtD1"), kDie, [](const Values& v) { return guide(v[W]); }),
        exitBoreBox(),
    };
    page.boxes += landBoxes();
    page.boxes += {
        length(QStringLiteral("txtC"), kDie, seam),
        length(QStringLiteral("txtD"), kDie, lead),
        // Height of the front insert from C and D as shown, so the three boxes add up.
        length(QStringLiteral("txtHCD"), {W, h.box},
               [seam, lead, h](const Values& v) {
                   const double height = v[h.box] - shownLength(seam(v)) + shownLength(lead(v));
                   return height > 0 ? height : kNone;
               }),
        mouthRadiusBox(),
        length(QStringLiteral("txtsr"), kDie,
               [](const Values& v) { return std::max(kLandEntryMin, kLandEntryFactor * v[D0]); }),
        length(QStringLiteral("txtR1e"), kDie,
               [](const Values& v) { return std::max(kBoreCornerMin, kBoreCornerFactor * v[W]); }),
        angle(QStringLiteral("txtZmin"), kTrappedConeMin),
        angle(QStringLiteral("txtZmax"), kTrappedConeMax),
    };
    return page;
}

PageRules slidingDie() {
    const InputSpec outside{D, QStringLiteral("D\u00d8")};
    const InputSpec hole{QStringLiteral("txtsd"), QStringLiteral("d\u00d8")};
    const InputSpec depth{QStringLiteral("txtJ"), QStringLiteral("J")};
    const QString sd = hole.box, j = depth.box;
    const auto ratio = [sd](const Values& v) { return (v[sd] * v[sd]) / (v[D] * v[D]); };
    return {QStringLiteral("frmSlidingDie"),
            {outside, hole, depth},
            {positive(outside), positive(hole), less(hole, outside), positive(depth)},
            {
                percent(QStringLiteral("txtPercent"), {D, sd},
                        [ratio](const Values& v) { return ratio(v) * 100; }),
                // Volume constancy: the punch's travel p and the wall's growth w add up to J,
                // and d^2 p = (D^2 - d^2) w, so the slide travels w = J (1 - d^2/D^2).
                length(QStringLiteral("txtS"), {D, sd, j},
                       [ratio, j](const Values& v) { return v[j] * (1 - ratio(v)); }),
            },
            [sd, j](const Inputs& in, const DesignResult& result) {
                const double outer = in.value(D).value, d = in.value(sd).value;
                if (result.boxes.contains(QStringLiteral("txtPercent")) &&
                    (d < kCupRatioMin * outer || d > kCupRatioMax * outer))
                    return QStringLiteral("0.5 x D\u00d8 <= d\u00d8 <= 0.85 x D\u00d8 is required");
                const InputValue depthValue = in.value(j), holeValue = in.value(sd);
                if (depthValue.isPositive() && holeValue.isPositive() &&
                    depthValue.value > kCupDepthMax * holeValue.value)
                    return QStringLiteral("J <= 3 x d\u00d8 is required");
                return QString();
            }};
}

const QVector<PageRules>& allPages() {
    static const QVector<PageRules> pages{cutterQuill(),      deepHole(),      shallowHole(),
                                          piercingPunch(),    openSupported(), openUnsupported(),
                                          trappedExtrusion(), slidingDie()};
    return pages;
}

const PageRules* findPage(const QString& formName) {
    for (const PageRules& page : allPages())
        if (page.formName == formName)
            return &page;
    return nullptr;
}

} // namespace

DesignResult calculateDesign(const DesignInputs& in) {
    DesignResult result;
    const PageRules* page = findPage(in.formName);
    if (!page)
        return result;
    Inputs inputs;
    QStringList everyInput;
    for (const InputSpec& row : page->inputs) {
        inputs.insert(row.box, forms::readInput(in.texts.value(row.box)));
        everyInput << row.box;
    }
    for (const Rule& rule : page->rules)
        if (!rule.holds(inputs)) {
            result.firstBrokenRule = rule.text;
            break;
        }

    for (const BoxSpec& box : page->boxes) {
        const QStringList& reads = box.reads.isEmpty() ? everyInput : box.reads;
        const bool readable = std::all_of(reads.begin(), reads.end(), [&](const QString& name) {
            return inputs.value(name).isValid();
        });
        if (!readable)
            continue;
        const bool rulesHold =
            std::all_of(page->rules.begin(), page->rules.end(), [&](const Rule& rule) {
                const bool named =
                    std::any_of(rule.names.begin(), rule.names.end(),
                                [&](const QString& name) { return reads.contains(name); });
                return !named || rule.holds(inputs);
            });
        if (!rulesHold)
            continue;
        if (box.format == Format::Text) {
            result.boxes.insert(box.box, box.text);
            continue;
        }
        Values values;
        for (const QString& name : reads)
            values.insert(name, inputs.value(name).value);
        const QString shown = formatValue(box.value(values), box.format);
        if (!shown.isEmpty())
            result.boxes.insert(box.box, shown);
    }
    if (page->limitNote)
        result.limitNote = page->limitNote(inputs, result);
    return result;
}

QStringList designInputBoxes(const QString& formName) {
    QStringList names;
    if (const PageRules* page = findPage(formName))
        for (const InputSpec& row : page->inputs)
            names << row.box;
    return names;
}

QStringList designResultBoxes(const QString& formName) {
    QStringList names;
    if (const PageRules* page = findPage(formName))
        for (const BoxSpec& box : page->boxes)
            names << box.box;
    return names;
}

} // namespace reference::design
