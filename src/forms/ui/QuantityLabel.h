#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The label of an input or result box: the quantity's name, its letter in single quotes and
// its unit, each in a column of its own so that letters and units line up from box to box in
// any font. A name too long for its column wraps onto a second line. A letter given with a
// trailing colon ("d:") shows the colon after its quotes ('d':); letter() is the bare letter.
class QuantityLabel : public QWidget {
    Q_OBJECT
public:
    QuantityLabel(const QString& name, const QString& letter, const QString& unit,
                  QWidget* parent = nullptr);

    // Where the letter and the unit columns begin, in twips from the label's left edge; the
    // unit is right-aligned in its column, which ends at the label's right edge.
    void setColumns(double letterTwips, double unitTwips);

    const QString& name() const { return m_name; }
    const QString& letter() const { return m_letter; }
    const QString& unit() const { return m_unit; }
    // The caption as one text: "Punch Movement: 'h' mm".
    QString text() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutColumns();
    QString quotedLetter() const;

    QString m_name, m_letter, m_unit;
    QString m_letterSuffix; // ":" for a letter given as "d:"
    QLabel* m_nameLabel;
    QLabel* m_letterLabel;
    QLabel* m_unitLabel;
    double m_letterColumn = -1; // twips; below 0: just before the unit
    double m_unitColumn = -1;   // twips; below 0: the unit's own width from the right edge
};
