#include "forms/ui/DrawingPixmap.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QPixmap drawingPixmap(const QString& path) {
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QString drawingResource(const QString& name) {
    return QStringLiteral(":/drawings/%1.svg").arg(name);
}
