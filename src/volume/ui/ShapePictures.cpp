#include "volume/ui/ShapePictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap renderShape(const QString& code) {
    const QString path = QStringLiteral(":/shapes/%1.svg").arg(code);
    if (code.size() != 1 || !QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    QPixmap pixmap(180, 275);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QPixmap shapePicture(const QString& code) {
    if (code.size() != 1)
        return {};
    // Each shape is rendered once; moving through the rows shows the kept picture.
    static auto* rendered = new QHash<QString, QPixmap>;
    auto found = rendered->constFind(code);
    if (found == rendered->cend())
        found = rendered->insert(code, renderShape(code));
    return *found;
}
