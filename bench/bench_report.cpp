#include "BenchStations.h"
#include "printing/core/PainterTarget.h"
#include "printing/core/RecordingTarget.h"
#include "volume/core/ProfileDrawing.h"
#include "volume/core/ProfilePainter.h"
#include "volume/core/VolumeReport.h"
#include "volume/core/VolumeSheet.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <deque>
#include <memory>

namespace {

// The report's input as the volume calculator gathers it for a station of 500 rows: the grid's
// design widths and font, a totals line per section and the station's drawing.
volume::VolumeReportInput reportOf500Rows() {
    volume::VolumeReportInput in;
    in.productName = QStringLiteral("Hex Flange Bolt M8");
    in.stations = QStringLiteral("3");
    in.equalizingStation = 2;
    in.wireDia = 10;
    const QList<volume::ShapeRow> rows = bench::stationOf500Rows();
    for (const volume::ShapeRow& r : rows) {
        QStringList shown; // every number fits its cell
        for (int c = 0; c < volume::kColumnCount; ++c)
            shown << volume::VolumeSheet::cellText(r, volume::Column(c));
        in.rows.append({r, shown});
    }
    const char* captions[] = {"Section", "Part",   "Code",  "Diameter 1", "Diameter 2",
                              "Height",  "Radius", "Angle", "Volume"};
    const double widths[] = {900, 705, 720, 1230, 1245, 885, 930, 975, 1140};
    for (int c = 0; c < 9; ++c)
        in.gridColumns.append({QString::fromLatin1(captions[c]), widths[c]});
    in.gridFont = printing::makeFont(QStringLiteral("Liberation Sans"), 8.25);
    in.totalsColumns = {
        {"Section", 850}, {"Volume", 1130}, {"Weight", 1130}, {"CutOff Length", 1375}};
    for (int s = 1; s <= 125; ++s)
        in.totalsRows.append({QString::number(s), QStringLiteral("975"), QStringLiteral("7.65375"),
                              QStringLiteral("12.41364")});
    in.totalsRows.append({QStringLiteral("Total"), QStringLiteral("121875"),
                          QStringLiteral("956.7188"), QStringLiteral("1551.705")});
    in.totalsFont = in.gridFont;
    const auto drawing = volume::Draw_Prod({rows, 7.85e-3});
    in.profile = printing::makeVector(
        drawing->size, [d = *drawing](QPainter& painter) { volume::paint(painter, d); });
    return in;
}

// The report drawn into the preview's pages and shown: recorded page by page, then painted
// onto a white A4 page image each, as the print preview does.
void BM_VolumeReportOfStationOf500Rows(benchmark::State& state) {
    const volume::VolumeReportInput input = reportOf500Rows();
    std::size_t pageCount = 0;
    for (auto _ : state) {
        std::deque<std::unique_ptr<printing::RecordingTarget>> pages;
        pages.push_back(std::make_unique<printing::RecordingTarget>());
        volume::Print_Product(input, *pages.front(), [&pages]() -> printing::DrawingTarget& {
            pages.push_back(std::make_unique<printing::RecordingTarget>());
            return *pages.back();
        });
        for (const auto& page : pages) {
            QImage image = printing::makePageImage(printing::a4LandscapeTwips());
            QPainter painter(&image);
            page->replay(painter);
            benchmark::DoNotOptimize(image.constBits());
        }
        pageCount = pages.size();
    }
    state.counters["pages"] = double(pageCount);
}
BENCHMARK(BM_VolumeReportOfStationOf500Rows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
