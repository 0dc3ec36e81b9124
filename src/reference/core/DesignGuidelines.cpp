#include "reference/core/DesignGuidelines.h"

namespace reference {

const DesignGuidelines& designGuidelines() {
    static const DesignGuidelines table{
        {QStringLiteral("Internal Pressure\nN/Sq.mm"),
         QStringLiteral("Number of Die Cases\nRequired"), QStringLiteral("D4 \u00F7 D1\nApprox."),
         QStringLiteral("Diameters D2 && D3\nApprox. Given by")},
        {
            {QStringLiteral("up to  1000"), QStringLiteral("None"), QStringLiteral("4  to  5"),
             QString()},
            {QStringLiteral("1000  to  1600"), QStringLiteral("One"), QStringLiteral("4  to  6"),
             QStringLiteral("D2 = 0.9 * (D4*D1)     to D2 = (D4*D1)")},
            {QStringLiteral("1600  to  2000"), QStringLiteral("Two"), QStringLiteral("4  to  6"),
             QStringLiteral("D1 : D2 : D3 : D4 = 1 : 1.6 to 1.8 : 2.5 to 3.2 : 4 to 6")},
        },
        {1500, 1800, 930, 3975},
        540,
        320,
        90,
        1,
        3,
    };
    return table;
}

QVector<double> bracketEnds(const QString& text,
                            const std::function<double(const QString&)>& widthOf) {
    QVector<double> ends;
    for (qsizetype i = text.indexOf(QLatin1Char(')')); i >= 0;
         i = text.indexOf(QLatin1Char(')'), i + 1))
        ends.append(widthOf(text.left(i + 1)));
    return ends;
}

bool centredColumn(int column) {
    return column < 3;
}

} // namespace reference
