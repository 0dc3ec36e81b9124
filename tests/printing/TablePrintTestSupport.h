#pragma once

#include "platform/core/AppError.h"
#include "printing/core/RecordingTarget.h"
#include "printing/core/clsTablePrint.h"

#include <QStringList>
#include <functional>

namespace tpt {

using namespace printing;

// The error number an action fails with; 0 when it succeeds.
inline int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}

// A recording page with exact text sizes: a line of a 10-point font is 20 px (300 twips) high,
// a character 5 px wide (bold 6.25).
class Page : public RecordingTarget {
public:
    explicit Page(QSizeF twips = a4LandscapeTwips())
        : RecordingTarget(twips, std::make_shared<FixedMetrics>()) {}
};

// Boxes in pixels: "left,top-right,bottom wN".
inline QStringList boxes(const RecordingTarget& page) {
    QStringList out;
    for (const DrawOp& op : page.ops())
        if (const auto* b = std::get_if<BoxOp>(&op))
            out << QStringLiteral("%1,%2-%3,%4 w%5")
                       .arg(b->from.x() / 15)
                       .arg(b->from.y() / 15)
                       .arg(b->to.x() / 15)
                       .arg(b->to.y() / 15)
                       .arg(b->width);
    return out;
}

// Lines in twips: "x1,y1-x2,y2".
inline QStringList lines(const RecordingTarget& page) {
    QStringList out;
    for (const DrawOp& op : page.ops())
        if (const auto* l = std::get_if<LineOp>(&op))
            out << QStringLiteral("%1,%2-%3,%4")
                       .arg(l->from.x())
                       .arg(l->from.y())
                       .arg(l->to.x())
                       .arg(l->to.y());
    return out;
}

// Drawn texts: "text@left,top,right,bottom" with the flags when they are not DT_NOPREFIX alone.
inline QStringList texts(const RecordingTarget& page) {
    QStringList out;
    for (const DrawOp& op : page.ops())
        if (const auto* t = std::get_if<TextOp>(&op)) {
            QString s = QStringLiteral("%1@%2,%3,%4,%5")
                            .arg(t->text)
                            .arg(t->rect.left)
                            .arg(t->rect.top)
                            .arg(t->rect.right)
                            .arg(t->rect.bottom);
            if (t->flags != DT_NOPREFIX)
                s += QStringLiteral(" 0x%1").arg(t->flags, 0, 16);
            out << s;
        }
    return out;
}

// Pictures painted, in twips: "x,y wxh" (the part painted).
inline QStringList picturesPainted(const RecordingTarget& page) {
    QStringList out;
    for (const DrawOp& op : page.ops())
        if (const auto* p = std::get_if<PictureOp>(&op))
            out << QStringLiteral("%1,%2 %3x%4")
                       .arg(p->at.x())
                       .arg(p->at.y())
                       .arg(p->sourceTwips.width())
                       .arg(p->sourceTwips.height());
    return out;
}

inline QStringList textsOnly(const RecordingTarget& page) {
    QStringList out;
    for (const DrawOp& op : page.ops())
        if (const auto* t = std::get_if<TextOp>(&op))
            out << t->text;
    return out;
}

} // namespace tpt
