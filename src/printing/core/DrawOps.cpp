#include "printing/core/DrawOps.h"

#include <QStringList>

namespace printing {

namespace {

QString num(double v) {
    return QString::number(v, 'g', 10);
}
QString point(QPointF p) {
    return num(p.x()) + QLatin1Char(',') + num(p.y());
}
QString fontText(const StdFont& f) {
    QString s = f.Name() + QLatin1Char(' ') + num(f.Size());
    if (f.Bold())
        s += QStringLiteral(" bold");
    if (f.Italic())
        s += QStringLiteral(" italic");
    return s;
}

} // namespace

QString describe(const DrawOp& op) {
    struct Describe {
        QString operator()(const LineOp& o) const {
            return QStringLiteral("line %1 %2 w%3").arg(point(o.from), point(o.to)).arg(o.width);
        }
        QString operator()(const BoxOp& o) const {
            return QStringLiteral("box %1 %2 w%3").arg(point(o.from), point(o.to)).arg(o.width);
        }
        QString operator()(const TextOp& o) const {
            return QStringLiteral("text [%1,%2 %3,%4] 0x%5 %6 '%7'")
                .arg(o.rect.left)
                .arg(o.rect.top)
                .arg(o.rect.right)
                .arg(o.rect.bottom)
                .arg(o.flags, 0, 16)
                .arg(fontText(o.font), o.text);
        }
        QString operator()(const PrintOp& o) const {
            return QStringLiteral("print %1 %2 '%3'").arg(point(o.at), fontText(o.font), o.text);
        }
        QString operator()(const PictureOp& o) const {
            return QStringLiteral("picture %1 part %2x%3")
                .arg(point(o.at), num(o.sourceTwips.width()), num(o.sourceTwips.height()));
        }
    };
    return std::visit(Describe{}, op);
}

QStringList textLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

QString withoutPrefixes(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace printing
