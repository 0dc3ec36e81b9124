#include "platform/ui/KeyRelease.h"

#include <QKeyEvent>
#include <QWidget>

namespace keyRelease {

namespace {

class ReleaseFilter : public QObject {
public:
    ReleaseFilter(QWidget* widget, std::function<void(int)> handler)
        : QObject(widget), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent())
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Sent before a press is looked up as a shortcut: when it is one, no press follows,
            // and the keys held with it belong to the shortcut.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                m_down = 0;
            break;
        case QEvent::KeyPress:
            if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat())
                m_down = key->key();
            break;
        case QEvent::KeyRelease:
            if (const auto* key = static_cast<QKeyEvent*>(event);
                !key->isAutoRepeat() && m_down != 0 && key->key() == m_down) {
                m_down = 0;
                if (static_cast<QWidget*>(watched)->isVisible())
                    m_handler(key->key());
            }
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            m_down = 0;
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void(int)> m_handler;
    int m_down = 0; // the key that went down last here and is not yet released
};

} // namespace

void onRelease(QWidget* widget, std::function<void(int key)> handler) {
    widget->installEventFilter(new ReleaseFilter(widget, std::move(handler)));
}

} // namespace keyRelease
