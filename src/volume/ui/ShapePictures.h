#pragma once

#include <QPixmap>
#include <QString>

// The drawing of a shape by its code, 180 × 275 pixels; a null pixmap for an unknown code.
QPixmap shapePicture(const QString& code);
