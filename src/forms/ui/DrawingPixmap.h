#pragma once

#include <QPixmap>
#include <QString>

// An SVG drawing of the resources painted on white at its own size; a null pixmap when the
// file is missing or cannot be read.
QPixmap drawingPixmap(const QString& path);

// The resource path of the drawing of that name: ":/drawings/NAME.svg".
QString drawingResource(const QString& name);
