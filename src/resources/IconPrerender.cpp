// Renders SVG icons at build time, exactly as the program's SVG icon engine renders them, so
// that the program starts without parsing and rendering them:
//   icon_prerender <output folder> <file.svg>:<size>[,<size>...] ...
// writes <output folder>/<name>_<size>.argb for each size: the width and the height as two
// 32-bit numbers in the machine's order, then the premultiplied ARGB32 pixels row by row.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: icon_prerender <folder> <file.svg>:<size>[,<size>...] ...\n");
        return 2;
    }
    const QString folder = args[1];
    for (const QString& arg : args.mid(2)) {
        const qsizetype colon = arg.lastIndexOf(QLatin1Char(':'));
        const QString svg = arg.left(colon);
        const QIcon icon(svg);
        if (colon < 0 || icon.isNull()) {
            std::fprintf(stderr, "icon_prerender: cannot read %s\n", qPrintable(arg));
            return 1;
        }
        for (const QString& side : arg.mid(colon + 1).split(QLatin1Char(','))) {
            const int n = side.toInt();
            const QImage image = icon.pixmap(QSize(n, n), 1.0, QIcon::Normal, QIcon::Off)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QFile out(QStringLiteral("%1/%2_%3.argb")
                          .arg(folder, QFileInfo(svg).completeBaseName(), side));
            const qint32 size[2] = {image.width(), image.height()};
            if (image.isNull() || !out.open(QIODevice::WriteOnly) ||
                out.write(reinterpret_cast<const char*>(size), sizeof size) != sizeof size) {
                std::fprintf(stderr, "icon_prerender: cannot write %s\n",
                             qPrintable(out.fileName()));
                return 1;
            }
            for (int y = 0; y < image.height(); ++y)
                out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
        }
    }
    return 0;
}
