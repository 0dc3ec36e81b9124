#pragma once

#include <QApplication>
#include <QEvent>
#include <QMap>
#include <QPaintEvent>
#include <QWidget>

namespace bench {

// While it lives, adds up the pixels every widget is asked to paint, by the widget's object name
// (or class name when it has none): what a change makes the window repaint.
class PaintTally : public QObject {
public:
    PaintTally() { qApp->installEventFilter(this); }
    ~PaintTally() override { qApp->removeEventFilter(this); }

    qint64 total() const {
        qint64 sum = 0;
        for (qint64 px : m_pixels)
            sum += px;
        return sum;
    }
    const QMap<QString, qint64>& byWidget() const { return m_pixels; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qint64 px = 0;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                px += qint64(r.width()) * r.height();
            const QString name = watched->objectName().isEmpty()
                                     ? QString::fromLatin1(watched->metaObject()->className())
                                     : watched->objectName();
            m_pixels[name] += px;
        }
        return false;
    }

private:
    QMap<QString, qint64> m_pixels;
};

} // namespace bench
