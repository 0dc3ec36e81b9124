#include "volume/ui/VolumeReportSource.h"

#include "platform/core/Twips.h"
#include "volume/core/ProfilePainter.h"
#include "volume/core/VolumeSheet.h"
#include "volume/ui/ColumnFitter.h"
#include "volume/ui/VolumeGrid.h"
#include "workbench/core/CurrentProduct.h"

#include <QHeaderView>
#include <QPaintDevice>
#include <QPainter>
#include <QTreeWidget>

namespace {

// The profile as a vector picture, so that it prints sharply: its lines one screen pixel wide
// (1/96 inch) on any device.
printing::PictureRef profilePicture(const volume::ProfileDrawing& drawing) {
    return printing::makeVector(drawing.size, [drawing](QPainter& painter) {
        const QPaintDevice* device = painter.device();
        const double penWidth = device ? std::max(1.0, device->logicalDpiX() / 96.0) : 1.0;
        volume::paint(painter, drawing, Qt::black, penWidth);
    });
}

} // namespace

volume::VolumeReportInput reportInputOf(const volume::VolumeSheet& sheet, const VolumeGrid& grid,
                                        const QTreeWidget& totals,
                                        const std::optional<volume::ProfileDrawing>& profile) {
    volume::VolumeReportInput in;
    const CurrentProduct& product = currentProduct();
    in.productName = product.gProdName;
    in.stations = product.gNoOfStations.toString();
    in.equalizingStation = product.gEqStation;
    in.wireDia = product.gWireDia;

    for (int r = 0; r < sheet.rows().size(); ++r) {
        QStringList shown;
        for (int c = 0; c < volume::kColumnCount; ++c)
            shown << grid.shownText(sheet.index(r, c));
        in.rows.append({sheet.rows().at(r), shown});
    }
    for (int c = 0; c < volume::kColumnCount; ++c)
        in.gridColumns.append({grid.model()->headerData(c, Qt::Horizontal).toString(),
                               twips::fromPixels(grid.columnWidth(c))});
    in.gridFont = printing::makeFont(grid.font());

    const int columns = totals.columnCount();
    // The list narrows its columns beside its scroll bar; the page has room for the widths
    // they keep otherwise.
    const auto* fitter = totals.findChild<ColumnFitter*>(QString(), Qt::FindDirectChildrenOnly);
    for (int c = 0; c < columns; ++c)
        in.totalsColumns.append(
            {totals.headerItem()->text(c),
             twips::fromPixels(fitter ? fitter->wantedWidth(c) : totals.columnWidth(c))});
    for (int i = 0; i < totals.topLevelItemCount(); ++i) {
        QStringList texts;
        for (int c = 0; c < columns; ++c)
            texts << totals.topLevelItem(i)->text(c);
        in.totalsRows.append(texts);
    }
    in.totalsFont = printing::makeFont(totals.font());

    if (profile)
        in.profile = profilePicture(*profile);
    return in;
}
