#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// The eight tool-design pages as data: what each shows, row by row, and the sizes of its
// window and drawing. One window class lays every page out from this.
namespace reference::design {

// One row of a page's "Inputs" or "Result" frame.
struct DesignRow {
    enum class Kind { Note, Input, Result };
    Kind kind = Kind::Note;
    QString letter;      // as shown, quotes included ("'W'", " 'A'"); empty when the
                         // description carries the letter, or for a note
    QString text;        // an input's description, or the note
    QString box;         // the input box, or the (first) result box
    QString prefix;      // a text before the result box ("<=")
    QStringList joining; // the labels between the two boxes of a range
    QString secondBox;   // the maximum of a range, or the second alternative
    QString unit;        // the text after the last box (may be empty)
    QString sheetName;   // a result's name on the printed sheet where the page shows its
                         // letter alone and no other text names it
};

struct DesignPage {
    enum class TitlePlace { Across, AboveLeft, AboveDrawing };
    QString formName;
    QString title;           // caption and title
    double clientWidth = 0;  // twips
    double clientHeight = 0; // twips
    QSize drawingSize;       // pixels
    TitlePlace titlePlace = TitlePlace::Across;
    QVector<DesignRow> rows; // the Inputs rows first, then the Result rows
    // Left edges of the result boxes in the Result frame, twips.
    double singleBoxLeft = 1290;
    double rangeMinLeft = 1290;
    double rangeMaxLeft = 2760;

    // The resource path of the page's drawing.
    QString drawingPath() const { return QStringLiteral(":/reference/") + formName + ".svg"; }
};

// The pages in the order of the tools menu's description.
const QVector<DesignPage>& designPages();
// The page of that form name, or nullptr.
const DesignPage* findDesignPage(const QString& formName);

// The letter of a row without its quotes and blanks ("'D1\u00d8'" -> "D1\u00d8"); for an input
// whose description carries the letter, the letter taken from the description.
QString bareLetter(const DesignRow& row);
// An input's description without the letter it may carry ("Dia. of Pierced Hole").
QString bareDescription(const DesignRow& row);

} // namespace reference::design
