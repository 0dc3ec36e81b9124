#include "ShapePictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QPixmap shapePicture(const QString& code) {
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
