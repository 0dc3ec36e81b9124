#include "reference/core/ReferenceSheet.h"

#include "printing/core/DrawingTarget.h"
#include "reference/core/DesignGuidelines.h"
#include "reference/core/ReferencePages.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <memory>

namespace reference {
namespace {

using printing::DrawingTarget;
using printing::FontRef;

constexpr double kPx = printing::units::kTwipsPerPixel;

struct Fonts {
    FontRef title = printing::makeFont(QStringLiteral("Arial"), 18);
    FontRef body = printing::makeFont(QStringLiteral("Arial"), 8);
    FontRef bold = printing::makeFont(QStringLiteral("Arial"), 8, true);
    FontRef raised = printing::makeFont(QStringLiteral("Arial"), 8 * kRaisedScale);
};

// Everything is drawn at the page's own positions moved by an offset, in twips.
struct Sheet {
    DrawingTarget& target;
    QPointF offset;
    Fonts fonts;

    int px(double twips) const { return int(std::lround(twips / kPx)); }

    // Writes one or more lines into a box (page twips), left or centred, from its top.
    void write(const FontRef& font, const QRectF& box, const QString& text, bool centred = false) {
        if (text.isEmpty())
            return;
        target.setFont(font);
        const QRectF r = box.translated(offset);
        const int height = int(std::ceil(target.TextHeight(text) / kPx));
        const printing::TextRect rect{px(r.left()), px(r.top()), px(r.right()),
                                      px(r.top()) + height};
        target.DrawText(rect, text,
                        (centred ? printing::DT_CENTER : printing::DT_LEFT) |
                            printing::DT_NOPREFIX | printing::DT_NOCLIP);
    }

    void line(double x1, double y1, double x2, double y2) {
        target.Line(x1 + offset.x(), y1 + offset.y(), x2 + offset.x(), y2 + offset.y());
    }

    void box(const QRectF& r) {
        const QRectF b = r.translated(offset);
        target.Line(b.left(), b.top(), b.right(), b.bottom(), true);
    }

    std::function<double(const QString&)> widthOf(const FontRef& font) {
        return [this, font](const QString& text) {
            target.setFont(font);
            return target.TextWidth(text);
        };
    }

    double lineHeight(const FontRef& font) {
        target.setFont(font);
        return target.TextHeight(QStringLiteral("Ag"));
    }
};

void drawTitle(Sheet& s, const ReferencePage& page) {
    s.box(page.titleFrame);
    const QRectF inner = page.titleFrame.adjusted(120, 0, -120, 0);
    const QStringList lines = wrapLines(page.title, inner.width(), s.widthOf(s.fonts.title));
    const double height = lines.size() * s.lineHeight(s.fonts.title);
    const QRectF box(inner.left(), inner.center().y() - height / 2, inner.width(), height);
    s.write(s.fonts.title, box, lines.join(QLatin1Char('\n')), true);
}

void drawParameters(Sheet& s, const ReferencePage& page) {
    if (page.parametersFrame.isEmpty())
        return;
    const QRectF frame = page.parametersFrame;
    s.box(frame);
    s.write(s.fonts.body, QRectF(frame.left() + 120, frame.top() + 60, frame.width(), 240),
            QStringLiteral("Parameters"));
    double headWidth = 0;
    for (const ParameterEntry& entry : page.parameters)
        headWidth = std::max(headWidth, s.widthOf(s.fonts.body)(entry.head));
    const double textLeft = frame.left() + 120 + headWidth + 60;
    const double textWidth = frame.right() - 120 - textLeft;
    const double step = s.lineHeight(s.fonts.body);
    double y = frame.top() + 360;
    for (const ParameterEntry& entry : page.parameters) {
        s.write(s.fonts.body, QRectF(frame.left() + 120, y, headWidth + 60, step), entry.head);
        const QStringList lines = wrapLines(entry.text, textWidth, s.widthOf(s.fonts.body));
        s.write(s.fonts.body, QRectF(textLeft, y, textWidth, step * lines.size()),
                lines.join(QLatin1Char('\n')));
        y += step * lines.size() + 120;
    }
}

void drawLabels(Sheet& s, const ReferencePage& page) {
    for (const PageLabel& label : page.labels)
        s.write(label.bold ? s.fonts.bold : s.fonts.body, label.place, shownCaption(label.text),
                label.centred);
}

void drawGuidelines(Sheet& s, const ReferencePage& page) {
    if (page.guidelines.isEmpty())
        return;
    const DesignGuidelines& table = designGuidelines();
    const QRectF r = page.guidelines;
    s.box(r);
    s.line(r.left(), r.top() + table.headerHeight, r.right(), r.top() + table.headerHeight);
    const double step = s.lineHeight(s.fonts.body);
    double left = r.left();
    for (int c = 0; c < table.columns.size(); ++c) {
        const double width = table.columns[c];
        if (c > 0)
            s.line(left, r.top(), left, r.bottom());
        const QString head = shownCaption(table.header[c]);
        const double headTop = r.top() + (table.headerHeight - 2 * step) / 2;
        s.write(s.fonts.body, QRectF(left, headTop, width, 2 * step), head, true);
        for (int row = 0; row < table.rows.size(); ++row) {
            const QString text = shownCaption(table.rows[row][c]);
            const double top =
                r.top() + table.headerHeight + row * table.rowHeight + (table.rowHeight - step) / 2;
            const bool centred = centredColumn(c);
            const double textLeft = centred ? left : left + table.padding;
            s.write(s.fonts.body, QRectF(textLeft, top, width - (textLeft - left), step), text,
                    centred);
            if (row == table.raisedRow && c == table.raisedColumn) {
                for (double end : bracketEnds(text, s.widthOf(s.fonts.body)))
                    s.write(s.fonts.raised,
                            QRectF(textLeft + end, top - step * kRaisedLift, 300, step),
                            kRaisedHalf);
            }
        }
        left += width;
    }
}

// The drawing stretched over its place, with its captions on white strips.
printing::PictureRef pictureOf(const PagePicture& picture) {
    if (!QFile::exists(picture.path))
        return nullptr;
    auto renderer = std::make_shared<QSvgRenderer>(picture.path);
    if (!renderer->isValid())
        return nullptr;
    const QSizeF twips = picture.place.size();
    return printing::makeVector(twips, [renderer, twips, picture](QPainter& painter) {
        renderer->render(&painter, QRectF(QPointF(0, 0), twips));
        if (picture.captions.isEmpty())
            return;
        painter.save();
        painter.scale(twips.width() / picture.pixels.width(),
                      twips.height() / picture.pixels.height());
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const PictureCaption& caption : picture.captions) {
            painter.fillRect(caption.place, Qt::white);
            painter.drawText(caption.place, Qt::AlignCenter | Qt::TextWordWrap, caption.text);
        }
        painter.restore();
    });
}

void drawPictures(Sheet& s, const ReferencePage& page) {
    for (const PagePicture& picture : page.pictures) {
        const QRectF place = picture.place.translated(s.offset);
        if (const printing::PictureRef ref = pictureOf(picture))
            s.target.PaintPicture(ref, place.left(), place.top());
        s.box(picture.place.adjusted(-kPx, -kPx, 0, 0));
    }
}

} // namespace

QStringList wrapLines(const QString& text, double width,
                      const std::function<double(const QString&)>& widthOf) {
    QStringList lines;
    QString current;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString tried = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && widthOf(tried) > width) {
            lines.append(current);
            current = word;
        } else {
            current = tried;
        }
    }
    if (!current.isEmpty() || lines.isEmpty())
        lines.append(current);
    return lines;
}

void drawReferenceSheet(const ReferencePage& page, DrawingTarget& target) {
    const QPointF offset(std::max(0.0, (target.ScaleWidth() - page.client.width()) / 2),
                         std::max(0.0, (target.ScaleHeight() - page.client.height()) / 2));
    Sheet sheet{target, offset, {}};
    drawTitle(sheet, page);
    drawParameters(sheet, page);
    drawLabels(sheet, page);
    drawGuidelines(sheet, page);
    drawPictures(sheet, page);
}

} // namespace reference
