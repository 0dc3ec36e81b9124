#include "platform/ui/ResourceIcons.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <cstring>
#include <optional>

namespace {

struct RenderingKey {
    QSize size;
    QIcon::Mode mode;
    QIcon::State state;
    bool operator==(const RenderingKey&) const = default;
};

size_t qHash(const RenderingKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.size.width(), k.size.height(), int(k.mode), int(k.state));
}

// The rendering of an icon made when the program was built (see src/resources), or a null
// image: a width and a height, then premultiplied ARGB32 rows.
QImage builtRendering(const QString& path, QSize size) {
    if (size.width() != size.height() || !path.startsWith(QLatin1String(":/icons/")))
        return {};
    const QResource resource(QStringLiteral(":/icons/rendered/%1_%2.argb")
                                 .arg(QFileInfo(path).completeBaseName())
                                 .arg(size.width()));
    if (!resource.isValid())
        return {};
    const QByteArray data = resource.uncompressedData();
    qint32 dims[2] = {0, 0};
    if (data.size() < qsizetype(sizeof dims))
        return {};
    std::memcpy(dims, data.constData(), sizeof dims);
    if (dims[0] <= 0 || dims[1] <= 0 ||
        data.size() != qsizetype(sizeof dims) + 4LL * dims[0] * dims[1])
        return {};
    const QImage rows(reinterpret_cast<const uchar*>(data.constData()) + sizeof dims, dims[0],
                      dims[1], dims[0] * 4, QImage::Format_ARGB32_Premultiplied);
    // An uncompressed resource is read where it lies, for as long as the program runs; a
    // decompressed one is copied before its bytes go.
    return data.isDetached() ? rows.copy() : rows;
}

// Keeps every rendering of an SVG icon. A size rendered when the program was built is taken
// from there; the SVG engine renders the others. Other modes derive from the normal rendering
// through the style, as the SVG engine derives them.
class KeptRenderingsEngine : public QIconEngine {
public:
    explicit KeptRenderingsEngine(const QString& path) : m_path(path) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const RenderingKey key{size, mode, state};
        if (const auto kept = m_kept.constFind(key); kept != m_kept.cend())
            return *kept;
        QPixmap rendered;
        // The SVG engine draws both states from the one file (an active child window's title
        // bar asks for the "on" state).
        if (const QImage& built = builtAt(size); !built.isNull()) {
            rendered = QPixmap::fromImage(built);
            if (mode != QIcon::Normal &&
                qobject_cast<QApplication*>(QCoreApplication::instance())) {
                QStyleOption option(0);
                option.palette = QGuiApplication::palette();
                const QPixmap generated =
                    QApplication::style()->generatedIconPixmap(mode, rendered, &option);
                if (!generated.isNull())
                    rendered = generated;
            }
        }
        // At a ratio of 1 the SVG engine renders exactly `size` pixels.
        if (rendered.isNull())
            rendered = svg().pixmap(size, 1.0, mode, state);
        m_kept.insert(key, rendered);
        return rendered;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    // A size rendered at build time is known without reading the SVG.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (const QImage& built = builtAt(size); !built.isNull())
            return built.size();
        return svg().actualSize(size, mode, state);
    }
    // An SVG icon offers no fixed sizes.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
    bool isNull() override {
        return builtAt(QSize(16, 16)).isNull() && builtAt(QSize(32, 32)).isNull() && svg().isNull();
    }
    QString key() const override { return QStringLiteral("KeptRenderingsEngine"); }
    QIconEngine* clone() const override { return new KeptRenderingsEngine(*this); }

private:
    // The build's rendering at a size, looked up once: sizes and null checks ask for it often.
    const QImage& builtAt(const QSize& size) {
        auto found = m_built.find(size);
        if (found == m_built.end())
            found = m_built.insert(size, builtRendering(m_path, size));
        return *found;
    }

    // The SVG engine, read only when a rendering is not at hand from the build.
    QIcon& svg() {
        if (!m_svg)
            m_svg = QIcon(m_path);
        return *m_svg;
    }

    QString m_path;
    std::optional<QIcon> m_svg;
    QHash<QSize, QImage> m_built;
    QHash<RenderingKey, QPixmap> m_kept;
};

} // namespace

QIcon sharedIcon(const QString& path) {
    // Kept to the end of the process, past the application object.
    static auto* icons = new QHash<QString, QIcon>;
    auto found = icons->find(path);
    if (found == icons->end())
        found = icons->insert(path, QIcon(new KeptRenderingsEngine(path)));
    return *found;
}

QIcon programIcon() {
    return sharedIcon(QStringLiteral(":/icons/101.svg"));
}
