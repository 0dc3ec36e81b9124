#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The tinted bands behind the material lists: a tile of two colours, ten bands high, repeated
// down the list. The first band (the header rows, or a whole short list) has the first colour,
// the rest of the tile the second.
namespace listBands {

// What the band height depends on. Row heights are as the list reports them, in twips.
struct BandInput {
    QString tag;          // the list's tag, compared as exact text
    int rowCount = 0;     // rows in the list
    double row1Twips = 0; // height of row 1
    double row2Twips = 0; // height of row 2 (0 when there is none)
    int mainBandRows = 6; // rows of the band of the list tagged "lvCompositionmain"
};

// The band height in whole twips, half-to-even: "LvComposition" takes rows 1 and 2 together,
// "lvCompositionmain" row 1 times mainBandRows, any other tag row 1. 0 for a list without rows
// (such a list is not painted).
int bandHeightTwips(const BandInput& in);

struct TileInput {
    int bandTwips = 0;        // band height in twips
    double pixelsPerTwip = 0; // of the screen the list shows on
    QColor first;
    QColor second;
};

// The tile: 10 pixels wide and ten band heights high; rows 0 to the band height have the first
// colour, the rest the second. A null image when the band is empty.
QImage bandTile(const TileInput& in);

} // namespace listBands
