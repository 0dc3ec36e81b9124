#include "forms/ui/QuantityLabel.h"

#include "platform/core/Twips.h"

#include <QLabel>

QuantityLabel::QuantityLabel(const QString& name, const QString& letter, const QString& unit,
                             QWidget* parent)
    : QWidget(parent), m_name(name), m_letter(letter), m_unit(unit),
      m_nameLabel(new QLabel(name, this)), m_letterLabel(new QLabel(this)),
      m_unitLabel(new QLabel(unit, this)) {
    // A letter given as "d:" is shown with the colon after its quotes: 'd':
    if (m_letter.endsWith(QLatin1Char(':'))) {
        m_letter.chop(1);
        m_letterSuffix = QStringLiteral(":");
    }
    m_letterLabel->setText(quotedLetter());
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_letterLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_unitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccessibleName(text());
}

void QuantityLabel::setColumns(double letterTwips, double unitTwips) {
    m_letterColumn = letterTwips;
    m_unitColumn = unitTwips;
    layoutColumns();
}

QString QuantityLabel::text() const {
    QStringList parts{m_name};
    if (!m_letter.isEmpty())
        parts << quotedLetter();
    if (!m_unit.isEmpty())
        parts << m_unit;
    return parts.join(QLatin1Char(' '));
}

QString QuantityLabel::quotedLetter() const {
    return m_letter.isEmpty() ? QString() : QStringLiteral("'%1'").arg(m_letter) + m_letterSuffix;
}

void QuantityLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumns();
}

void QuantityLabel::layoutColumns() {
    const int w = width();
    const int h = height();
    const int gap = 4;
    const int unitWidth = m_unit.isEmpty() ? 0 : m_unitLabel->sizeHint().width();
    const int unitLeft =
        m_unitColumn >= 0 ? std::min(twips::toPixels(m_unitColumn), w - unitWidth) : w - unitWidth;
    const int letterWidth = m_letter.isEmpty() ? 0 : m_letterLabel->sizeHint().width();
    const int letterLeft =
        m_letterColumn >= 0 ? twips::toPixels(m_letterColumn) : unitLeft - letterWidth - gap;
    const int nameRight = (m_letter.isEmpty() ? unitLeft : letterLeft) - gap;
    m_nameLabel->setGeometry(0, 0, std::max(0, nameRight), h);
    m_letterLabel->setGeometry(letterLeft, 0, std::max(0, unitLeft - letterLeft), h);
    m_unitLabel->setGeometry(unitLeft, 0, std::max(0, w - unitLeft), h);
    m_letterLabel->setVisible(!m_letter.isEmpty());
    m_unitLabel->setVisible(!m_unit.isEmpty());
}
