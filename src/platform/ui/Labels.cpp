#include "platform/ui/Labels.h"

#include "platform/ui/FormBase.h"

#include <QLabel>

namespace labels {

QLabel* add(QWidget* parent, const QString& text, double left, double top, double width,
            double height, const Look& look) {
    return place(new QLabel(text, parent), left, top, width, height, look);
}

QLabel* place(QLabel* label, double left, double top, double width, double height,
              const Look& look) {
    if (!look.name.isEmpty())
        label->setObjectName(look.name);
    if (look.plainText)
        label->setTextFormat(Qt::PlainText);
    if (look.alignment)
        label->setAlignment(look.alignment);
    if (look.wordWrap)
        label->setWordWrap(true);
    setTwipsGeometry(label, left, top, width, height);
    return label;
}

} // namespace labels
