#include "volume/core/ProfileDrawing.h"

#include "platform/core/Numbers.h"
#include "volume/core/ShapeCatalogue.h"
#include "volume/core/StationTotals.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace volume {

namespace {

// The first character of the section number's text: its sign or its leading digit.
QChar firstCharacter(const ShapeRow& r) {
    qint64 n = *r.section_no;
    if (n < 0)
        return QLatin1Char('-');
    while (n >= 10)
        n /= 10;
    return QLatin1Char(char('0' + n));
}

// The first character of the section number as a digit; a "-" sign is no digit and reads as
// lower than any section.
int leadingDigit(const ShapeRow& r) {
    const QChar c = firstCharacter(r);
    return c.isDigit() ? c.digitValue() : INT_MIN;
}

QString rowName(const ShapeRow& r) {
    QString name = QStringLiteral("Section %1, part %2").arg(*r.section_no).arg(*r.cavity);
    if (r.code && !r.code->isEmpty())
        name += QStringLiteral(" (shape %1)").arg(*r.code);
    return name;
}

// Problems collected for one message, each named once.
class Problems {
public:
    void add(const QString& line) {
        if (!m_lines.contains(line))
            m_lines << line;
    }
    QString text() const {
        if (m_lines.isEmpty())
            return {};
        constexpr int kShown = 6;
        QStringList shown = m_lines.mid(0, kShown);
        if (m_lines.size() > kShown)
            shown << QStringLiteral("... and %1 more.").arg(m_lines.size() - kShown);
        return QStringLiteral("The profile could not be drawn completely.\n\n") +
               shown.join(QLatin1Char('\n'));
    }

private:
    QStringList m_lines;
};

struct FirstPass {
    double totalHeight = 0;
    float largestDiameter = 0;
    bool anySolid = false; // a solid row that will be drawn
    bool anyDrawn = false; // any row with a volume that will be drawn
};

bool isPlusCavity(const QString& part) {
    return part.endsWith(QLatin1Char('+'));
}
bool isMinusCavity(const QString& part) {
    return part.endsWith(QLatin1Char('-'));
}

// Why a row with a volume is left out of the drawing; empty when it is drawn.
QString leftOut(const ShapeRow& r) {
    if (!r.section_no)
        return QStringLiteral("A part without a section number is not drawn.");
    if (!r.cavity)
        return QStringLiteral("Section %1: a part without a Part mark is not drawn.")
            .arg(*r.section_no);
    if (!isCavity(*r.cavity) && !r.height)
        return rowName(r) + QStringLiteral(": a solid part without a height is not drawn.");
    return {};
}

void sumGroups(const QList<ShapeRow>& rows, std::optional<double> density, ProfileDrawing& out,
               Problems& problems) {
    std::optional<ProfileGroup> group;
    QList<double> counted; // the volumes the labels add
    auto close = [&] {
        if (!group)
            return;
        if (density) {
            // A weight beyond the single-precision range is not shown.
            const double weight = group->volume * numbers::toSingle(*density);
            if (numbers::singleIfFits(weight))
                group->weight = weight;
        }
        out.groups << *group;
    };
    for (const ShapeRow& r : rows) {
        if (!r.section_no)
            continue;
        const QChar character = firstCharacter(r);
        if (!group)
            group = ProfileGroup{QString(character), 0, std::nullopt};
        if (!r.volume)
            continue;
        if (character > group->character.front()) {
            close();
            group = ProfileGroup{QString(character), 0, std::nullopt};
        }
        group->volume += *r.volume;
        counted.append(*r.volume);
    }
    close();

    // The labels show the station's totals as the totals table does; one too large to show is
    // left empty and named.
    const TotalsSummary totals = stationTotals(counted, density, std::nullopt);
    out.volumeText = totals.volume;
    out.weightText = totals.weight;
    if (totals.overflowed)
        problems.add(tooLargeToShow(*totals.overflowed));
}

FirstPass measure(const QList<ShapeRow>& rows, Problems& problems) {
    FirstPass pass;
    for (const ShapeRow& r : rows) {
        if (!r.volume)
            continue;
        if (const QString why = leftOut(r); !why.isEmpty()) {
            problems.add(why);
            continue;
        }
        pass.anyDrawn = true;
        if (isCavity(*r.cavity))
            continue;
        pass.anySolid = true;
        pass.totalHeight += *r.height;
        // The widest end, or the barrel's diameter 2 x R where that is wider.
        std::optional<double> m;
        if (!r.d2)
            m = r.d1;
        else
            m = r.d1 && *r.d1 > *r.d2 ? r.d1 : r.d2;
        if (r.code == QLatin1String("T") && r.radius && m && 2 * *r.radius > *m)
            m = 2 * *r.radius;
        if (m && *m > pass.largestDiameter)
            pass.largestDiameter = static_cast<float>(*m);
    }
    return pass;
}

// The scale in twips per millimetre from the extents that exist; nullopt without any.
std::optional<double> scaleFor(const FirstPass& pass, QSizeF size, Problems& problems) {
    const double byWidth = (size.width() - 600) / pass.largestDiameter;
    const double byHeight = (size.height() - 400) / pass.totalHeight;
    const bool hasWidth = pass.largestDiameter > 0 && std::isfinite(byWidth);
    const bool hasHeight = pass.totalHeight > 0 && std::isfinite(byHeight);
    if (hasWidth && hasHeight)
        return byWidth < byHeight ? byWidth : byHeight;
    if (hasWidth) {
        problems.add(QStringLiteral(
            "No solid part of this station has a height: the profile is scaled to its width."));
        return byWidth;
    }
    if (hasHeight) {
        problems.add(QStringLiteral(
            "No solid part of this station has a diameter: the profile is scaled to its height."));
        return byHeight;
    }
    if (pass.anyDrawn && !pass.anySolid)
        problems.add(QStringLiteral("This station has cavities only. Cavities are drawn to the "
                                    "scale of the solid parts: add a solid part to see them."));
    else if (pass.anySolid)
        problems.add(QStringLiteral("No solid part of this station has a diameter or a height: "
                                    "the profile cannot be drawn to scale."));
    return std::nullopt;
}

void axisAndFrame(QSizeF size, QList<Primitive>& out) {
    Primitive axis;
    axis.kind = Primitive::Kind::Line;
    axis.dash = DashStyle::DashDot;
    axis.line = QLineF(size.width() / 2, 100, size.width() / 2, size.height() - 100);
    out << axis;
    Primitive frame;
    frame.kind = Primitive::Kind::Box;
    frame.box = QRectF(0, 0, size.width() - 10, size.height() - 10);
    out << frame;
}

void stack(const QList<ShapeRow>& rows, double s, double xc, QList<Primitive>& out,
           Problems& problems) {
    Working dims; // a field left empty keeps the value of the row drawn before
    double y = 200;
    double topAnchor = 0;
    double bottomAnchor = 0;
    int previousDigit = -1;
    for (const ShapeRow& r : rows) {
        if (!r.volume || !leftOut(r).isEmpty())
            continue;
        dims.code = r.code.value_or(QString());
        dims.d1 = r.d1.value_or(dims.d1);
        dims.d2 = r.d2.value_or(dims.d2);
        dims.height = r.height.value_or(dims.height);
        dims.radius = r.radius.value_or(dims.radius);
        dims.angle = r.angle.value_or(dims.angle);

        const QString& part = *r.cavity;
        const bool solid = !isCavity(part);
        if (solid && previousDigit <= *r.section_no) {
            topAnchor = y;
            bottomAnchor = y + dims.height * s;
        }
        const double savedY = y;
        DashStyle dash = DashStyle::Solid;
        if (isPlusCavity(part)) {
            dash = DashStyle::Dashed;
            y = topAnchor;
            topAnchor += dims.height * s;
        } else if (isMinusCavity(part)) {
            dash = DashStyle::Dashed;
            bottomAnchor -= dims.height * s;
            y = bottomAnchor;
        }
        if (Draw_Shape(dims, OutlinePlace{s, xc, y, dash}, out))
            problems.add(rowName(r) + QStringLiteral(": the dimensions do not fit the shape, so "
                                                     "its outline is incomplete."));
        y = savedY;
        if (solid)
            y += dims.height * s;
        previousDigit = leadingDigit(r);
    }
}

} // namespace

std::optional<ProfileDrawing> Draw_Prod(const ProfileInput& in) {
    if (in.rows.isEmpty())
        return std::nullopt;
    const QList<ShapeRow> rows = sortedBySectionAndPart(in.rows);

    ProfileDrawing out;
    out.size = in.size;
    out.axisX = in.size.width() / 2;
    Problems problems;
    sumGroups(rows, in.density, out, problems);
    const FirstPass pass = measure(rows, problems);
    const std::optional<double> s = scaleFor(pass, in.size, problems);
    axisAndFrame(in.size, out.primitives);
    if (s) {
        out.scale = *s;
        stack(rows, *s, out.axisX, out.primitives, problems);
    }
    out.problem = problems.text();
    return out;
}

} // namespace volume
