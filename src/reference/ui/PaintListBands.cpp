#include "reference/ui/PaintListBands.h"

#include "platform/core/Twips.h"
#include "reference/core/ListBands.h"
#include "reference/ui/ReportList.h"

#include <QBrush>
#include <QPalette>

void PaintListBands(ReportList* list, const QColor& first, const QColor& second, int mainBandRows) {
    const int count = list->topLevelItemCount();
    if (count == 0)
        return;
    const auto rowTwips = [list](int row) {
        return twips::fromPixels(list->visualItemRect(list->topLevelItem(row)).height());
    };
    listBands::BandInput band;
    band.tag = list->tag();
    band.rowCount = count;
    band.row1Twips = rowTwips(0);
    band.row2Twips = count > 1 ? rowTwips(1) : 0;
    band.mainBandRows = mainBandRows;
    const QImage tile = listBands::bandTile(
        {listBands::bandHeightTwips(band), twips::pixelsPerTwip(), first, second});
    if (tile.isNull())
        return;
    QPalette palette = list->viewport()->palette();
    palette.setBrush(QPalette::Base, QBrush(tile));
    list->viewport()->setPalette(palette);
    list->setPalette(palette);
}
