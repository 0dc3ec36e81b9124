#pragma once

#include "platform/core/MessageService.h"
#include "platform/ui/QtMessageService.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QtTest>

// The program's real message and input boxes, each closed by a key typed into it once it has
// been up for a while, as a user reads a box before answering it. Meanwhile the box's own event
// loop runs the timers and queued work of the windows behind it (a button's delayed click, a
// window closing). The texts of the boxes are kept in the order shown.
class KeyedBoxes : public msg::Service {
public:
    explicit KeyedBoxes(Qt::Key closingKey = Qt::Key_Return, int openMs = 300)
        : m_key(closingKey), m_openMs(openMs), m_previous(msg::install(this)) {}
    ~KeyedBoxes() override { msg::install(m_previous); }
    KeyedBoxes(const KeyedBoxes&) = delete;
    KeyedBoxes& operator=(const KeyedBoxes&) = delete;

    msg::Answer show(const msg::Message& m) override {
        shown << m.text;
        closeSoon();
        return m_real.show(m);
    }
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override {
        shown << prompt;
        closeSoon();
        return m_real.input(prompt, title, defaultText);
    }

    QStringList shown;

private:
    void closeSoon() {
        const Qt::Key key = m_key;
        QTimer::singleShot(m_openMs, [key] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, key);
        });
    }

    Qt::Key m_key;
    int m_openMs;
    QtMessageService m_real;
    msg::Service* m_previous;
};
