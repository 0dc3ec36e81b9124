// Writing a product's calculation list back to LOAD_PRESS, as closing the list or opening a
// row's form does: one transaction that deletes the stored list and inserts every row; and
// reading it, as the list's window does when it opens. Both should grow linearly with the rows.
#include "forming/core/LoadPressRepository.h"
#include "workbench/core/MainDatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// A list of n rows as a designer leaves it: codes in turn, inputs and die values filled in.
QList<forming::LoadRow> typicalList(int n) {
    static const char* const codes[] = {"cu", "su", "oe", "te", "ob", "eb", "fb", "be", "tr", "pi"};
    QList<forming::LoadRow> rows;
    for (int i = 0; i < n; ++i) {
        forming::LoadRow row;
        row[0] = QString::fromLatin1(codes[i % std::size(codes)]);
        for (int e = 1; e < forming::kLoadRowSize; ++e)
            row[e] = QString::number(10.5 + e + i % 7);
        row[8] = QStringLiteral("C15C");
        rows.append(row);
    }
    return rows;
}

void BM_Update_Rec_List(benchmark::State& state) {
    const QList<forming::LoadRow> rows = typicalList(int(state.range(0)));
    const forming::LoadPressRepository repo;
    const QString product = QStringLiteral("O'Neil");
    for (auto _ : state)
        repo.writeList(product, rows);
    if (repo.list(product).rows != rows)
        state.SkipWithError("the stored list differs from the list written");
}
BENCHMARK(BM_Update_Rec_List)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_ReadList(benchmark::State& state) {
    const QList<forming::LoadRow> rows = typicalList(int(state.range(0)));
    const forming::LoadPressRepository repo;
    const QString product = QStringLiteral("Reader");
    repo.writeList(product, rows);
    for (auto _ : state) {
        forming::StoredList list = repo.list(product);
        benchmark::DoNotOptimize(list);
    }
    if (repo.list(product).rows != rows)
        state.SkipWithError("the list read differs from the list written");
}
BENCHMARK(BM_ReadList)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A main database of its own, in a folder that goes away afterwards.
    QTemporaryDir home;
    qputenv("TOLVASTER_HOME", home.path().toLocal8Bit());
    mainDatabase::open();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mainDatabase::close();
    return 0;
}
