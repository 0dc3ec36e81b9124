#include "printing/core/PainterTarget.h"
#include "printing/core/clsTablePrint.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

using namespace printing;

namespace {

// The sections table of the volume report: 9 columns, a bold header on every page, the
// grid's column widths, numbers right-aligned, sections merged down column 0.
void fillSectionsTable(clsTablePrint& t, int rows) {
    t.setCellXOffset(30);
    t.setCellYOffset(15);
    t.setHeaderRows(1);
    t.setCols(9);
    t.setRows(rows);
    t.setHasFooter(false);
    t.setRows(rows);
    const FontRef font = makeFont(QStringLiteral("Arial"), 9);
    const FontRef bold = copyFont(font);
    bold->setBold(true);
    t.setFontMatrix(-1, -1, font);
    t.setHeaderFont(-1, -1, bold);
    t.setHeaderLineThickness(2);
    for (int c = 0; c < 9; ++c)
        t.setColAlignment(c, c < 3 ? 0 : 2);
    t.setMarginTop(1701);
    t.setMarginLeft(567);
    t.setMarginBottom(567);
    t.PrintHeaderOnEveryPage = true;
    const char* captions[] = {"Section", "Part",   "Code",  "Diameter 1", "Diameter 2",
                              "Height",  "Radius", "Angle", "Volume"};
    const double widths[] = {900, 705, 720, 1230, 1245, 885, 930, 975, 1140};
    for (int c = 0; c < 9; ++c) {
        t.setHeaderText(0, c, QString::fromLatin1(captions[c]));
        t.setColWidth(c, widths[c]);
    }
    t.setMergeCol(0, true);
    for (int r = 0; r < rows; ++r) {
        t.setTextMatrix(r, 0, QString::number(r / 5 + 1));
        t.setTextMatrix(r, 1, QString::number(r % 5 + 1));
        t.setTextMatrix(r, 2, QString(QLatin1Char("BCDEGHLN"[r % 8])));
        t.setTextMatrix(r, 3, QString::number(10 + r * 0.25));
        t.setTextMatrix(r, 4, QString::number(20.5 + r));
        t.setTextMatrix(r, 5, QString::number(12.125 * (r + 1)));
        t.setTextMatrix(r, 6, QString::number(r % 7));
        t.setTextMatrix(r, 7, QString::number(r % 90));
        t.setTextMatrix(r, 8, QString::number(1858.5 * (r + 1), 'g', 10));
    }
}

// A page image with its painter and target; NewPage moves on to a fresh one.
struct Page {
    QImage image = makePageImage(a4LandscapeTwips());
    QPainter painter{&image};
    PainterTarget target{painter};
};

void BM_DrawTable_9x200(benchmark::State& state) {
    clsTablePrint table;
    fillSectionsTable(table, 200);
    std::vector<std::unique_ptr<Page>> pages;
    table.addNewPageListener([&](DrawingTarget*& out, bool& topSet, bool&, long) {
        pages.push_back(std::make_unique<Page>());
        out = &pages.back()->target;
        out->setCurrentY(1701);
        topSet = true;
    });
    std::size_t pageCount = 0;
    for (auto _ : state) {
        pages.clear();
        pages.push_back(std::make_unique<Page>());
        DrawingTarget* out = &pages.back()->target;
        out->setCurrentY(1701);
        table.DrawTable(out);
        pageCount = pages.size();
        benchmark::DoNotOptimize(pages.back()->image.constBits());
    }
    state.counters["pages"] = double(pageCount);
}
BENCHMARK(BM_DrawTable_9x200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Filling the 1800 cells and the settings, as the report does before drawing.
void BM_FillTable_9x200(benchmark::State& state) {
    for (auto _ : state) {
        clsTablePrint table;
        fillSectionsTable(table, 200);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_FillTable_9x200)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
