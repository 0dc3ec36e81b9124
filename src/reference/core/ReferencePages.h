#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

// The reference pages of the tooling reference: fixed texts and drawings, no inputs. Every page
// is described here, in twips of its client area, so that the window and its printed sheet are
// laid out from the same data.
namespace reference {

// One entry of a page's "Parameters" frame: a short head ("D1 = ", may be empty) and its text.
struct ParameterEntry {
    QString head;
    QString text;
};

// A text written onto a drawing, on the window colour (the names of the sections, the rules of
// the multi-bore dies). Its place is in pixels of the drawing's own size.
struct PictureCaption {
    QString text;
    QRectF place;
};

// A drawing of the resources shown at a place of the page; when the place differs from the
// drawing's own size the drawing is stretched to it.
struct PagePicture {
    QString name;  // object name of the picture box
    QString path;  // resource path of the SVG drawing
    QSizeF pixels; // the drawing's own size
    QRectF place;  // twips
    QVector<PictureCaption> captions;
};

// A free label of the page.
struct PageLabel {
    QString name;
    QString text; // as stored: "&&" shows one "&"
    QRectF place;
    bool bold = false;
    bool centred = false;
};

struct ReferencePage {
    QString name;    // the registry and object name of the window
    QString caption; // the window's caption
    QString title;   // the title label in the title frame
    QSizeF client;   // twips
    QRectF titleFrame;
    QRectF parametersFrame; // empty when the page has no "Parameters" frame
    QVector<ParameterEntry> parameters;
    QVector<PagePicture> pictures;
    QVector<PageLabel> labels;
    QRectF guidelines;    // the "Design Guidelines:" table; empty when none
    QRectF buttons;       // "&Print" and "E&xit" side by side
    double fixedTop = -1; // twips; a page that always opens at this top (below 0: none)
};

// The seven pages, in the order of the tools menu.
const QVector<ReferencePage>& referencePages();
// The page of that name, or nullptr.
const ReferencePage* referencePage(const QString& name);

// The text a caption shows: "&&" is one "&", a lone "&" marks an access key and is not shown.
QString shownCaption(const QString& stored);

// Size of each of the two buttons, in twips.
inline constexpr double kButtonWidth = 1155;
inline constexpr double kButtonHeight = 375;

} // namespace reference
