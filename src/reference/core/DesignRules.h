#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Calculate on the tool-design pages: every result box from the page's typed inputs.
namespace reference::design {

// The texts of one page's input boxes, by box name ("txtW" -> "10"); a missing box is empty.
struct DesignInputs {
    QString formName;
    QHash<QString, QString> texts;
};

// The result boxes that are filled, by box name, with their shown text; a box that is not in
// `boxes` stays empty. firstBrokenRule is the message a click shows (empty: every rule holds);
// limitNote the one note that follows the results on a click (empty: none applies).
struct DesignResult {
    QHash<QString, QString> boxes;
    QString firstBrokenRule;
    QString limitNote;
};

// A box is filled exactly when every input it reads is given and valid, every rule that
// names one of those inputs holds and its own condition (if any) holds. Boxes that show a
// constant read every input of the page. An unknown form gives an empty result.
DesignResult calculateDesign(const DesignInputs& inputs);

// The input boxes (in the page's order) and the result boxes the rules of a page know.
QStringList designInputBoxes(const QString& formName);
QStringList designResultBoxes(const QString& formName);

} // namespace reference::design
