// Saving and reading a station of 500 rows in a database file on disk, as the volume
// calculator does it, and the calculator's whole Save (the write and the repaint) beside the
// floor: the same rows written by SQLite's own C API in one transaction, on a copy of the same
// database in the same folder.
#include "BenchProduct.h"
#include "BenchStations.h"
#include "VolumeWindowBench.h"
#include "platform/core/Database.h"
#include "volume/core/ShapeRepository.h"
#include "volume/core/VolumeSheet.h"
#include "workbench/core/MainDatabase.h"
#include "workbench/core/ProductRepository.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <memory>
#include <sqlite3.h>

namespace {

const QString kProduct = QStringLiteral("Bench M10");
constexpr int kFilled = 2; // the station that holds 500 rows
constexpr int kEmpty = 1;  // the station new rows are written to

// The filled station as stored, every row marked changed; `flip` changes one dimension of
// each, so that consecutive saves really write something.
QList<volume::ShapeRow> changedRows(int count, bool flip) {
    QList<volume::ShapeRow> rows = volume::ShapeRepository().station(kProduct, kFilled);
    for (int i = 0; i < count && i < rows.size(); ++i) {
        rows[i].changed = true;
        rows[i].d1 = *rows[i].d1 + (flip ? 0.5 : 0);
    }
    return rows;
}

void BM_Save_500NewRows(benchmark::State& state) {
    const QList<volume::ShapeRow> rows = bench::stationOf500Rows();
    QList<volume::ShapeRow> fresh = rows;
    for (volume::ShapeRow& r : fresh)
        r.rowid = 0;
    const volume::ShapeRepository repository;
    for (auto _ : state) {
        repository.save(kProduct, kEmpty, fresh, {});
        state.PauseTiming();
        database::exec(database::main(),
                       QStringLiteral("DELETE FROM shape_data WHERE name = ? AND station = ?"),
                       {kProduct, kEmpty});
        state.ResumeTiming();
    }
}

void BM_Save_ChangedRows(benchmark::State& state) {
    const QList<volume::ShapeRow> rows[] = {changedRows(state.range(0), true),
                                            changedRows(state.range(0), false)};
    const volume::ShapeRepository repository;
    int n = 0;
    for (auto _ : state)
        repository.save(kProduct, kFilled, rows[n++ % 2], {});
}

void BM_ReadStation(benchmark::State& state) {
    const volume::ShapeRepository repository;
    for (auto _ : state) {
        QList<volume::ShapeRow> rows = repository.station(kProduct, kFilled);
        benchmark::DoNotOptimize(rows);
    }
}

// The floor of a save: the changed rows of the filled station written with the plain SQLite C
// API, one UPDATE by rowid each in one transaction, on its own connection to its own copy of
// the main database (the same schema and rows, the same file system, no cache shared with the
// program's connection).
class PlainSqliteSave {
public:
    explicit PlainSqliteSave(const QString& file) {
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(m_db,
                               "UPDATE shape_data SET section_no = ?, cavity = ?, code = ?, "
                               "d1 = ?, d2 = ?, height = ?, radius = ?, angle = ?, volume = ? "
                               "WHERE rowid = ?",
                               -1, &m_update, nullptr) != SQLITE_OK)
            qFatal("plain SQLite: %s", sqlite3_errmsg(m_db));
    }
    ~PlainSqliteSave() {
        sqlite3_finalize(m_update);
        sqlite3_close(m_db);
    }
    PlainSqliteSave(const PlainSqliteSave&) = delete;
    PlainSqliteSave& operator=(const PlainSqliteSave&) = delete;

    // False when SQLite refused (the transaction is then rolled back).
    bool write(const QList<volume::ShapeRow>& rows) {
        if (!exec("BEGIN"))
            return false;
        for (const volume::ShapeRow& r : rows) {
            if (!r.changed)
                continue;
            sqlite3_reset(m_update);
            if (r.section_no)
                sqlite3_bind_int64(m_update, 1, *r.section_no);
            else
                sqlite3_bind_null(m_update, 1);
            bindText(2, r.cavity);
            bindText(3, r.code);
            int at = 4;
            for (const auto& v : {r.d1, r.d2, r.height, r.radius, r.angle, r.volume})
                bindNumber(at++, v);
            sqlite3_bind_int64(m_update, 10, r.rowid);
            if (sqlite3_step(m_update) != SQLITE_DONE) {
                sqlite3_reset(m_update);
                exec("ROLLBACK");
                return false;
            }
        }
        sqlite3_reset(m_update);
        return exec("COMMIT");
    }

private:
    bool exec(const char* sql) {
        return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    void bindNumber(int at, const std::optional<double>& v) {
        if (v)
            sqlite3_bind_double(m_update, at, *v);
        else
            sqlite3_bind_null(m_update, at);
    }
    void bindText(int at, const std::optional<QString>& text) {
        if (!text) {
            sqlite3_bind_null(m_update, at);
            return;
        }
        const QByteArray utf8 = text->toUtf8();
        sqlite3_bind_text(m_update, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_update = nullptr;
};

QString floorFile() {
    const QFileInfo main(database::main().databaseName());
    return main.dir().filePath(QStringLiteral("floor.db"));
}

void BM_PlainSqlite_500ChangedRows(benchmark::State& state) {
    const QList<volume::ShapeRow> rows[] = {changedRows(500, true), changedRows(500, false)};
    PlainSqliteSave floor(floorFile());
    int n = 0;
    for (auto _ : state)
        if (!floor.write(rows[n++ % 2])) {
            state.SkipWithError("plain SQLite refused the write");
            break;
        }
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Save in the volume calculator with 500 changed rows: the write and the repaint of what it
// changed, until the X server has it. Before each, out of the timing, the plain SQLite floor
// writes the same rows to its copy; the benchmark reports the floor and the ratio of the two
// (time / floor), so that the load of the machine at that moment weighs on both.
void BM_WindowSave_500ChangedRows(benchmark::State& state) {
    const QList<volume::ShapeRow> rows[] = {changedRows(500, true), changedRows(500, false)};
    PlainSqliteSave floor(floorFile());
    frmVolume form;
    bench::showVolumeWindow(form);
    int n = 0;
    double windowSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        const QList<volume::ShapeRow>& changed = rows[n++ % 2];
        const Clock::time_point floorStart = Clock::now();
        if (!floor.write(changed)) {
            state.SkipWithError("plain SQLite refused the write");
            break;
        }
        floorSeconds += secondsSince(floorStart);
        // The edits as they stand before Save, painted.
        form.sheet()->load(kFilled, changed);
        bench::untilOnScreen();

        const Clock::time_point start = Clock::now();
        if (!form.Save()) {
            state.SkipWithError("the save failed");
            break;
        }
        bench::untilOnScreen();
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        windowSeconds += seconds;
    }
    if (floorSeconds > 0) {
        state.counters["floor_ms"] =
            benchmark::Counter(floorSeconds * 1e3 / double(state.iterations()));
        state.counters["ratio"] = benchmark::Counter(windowSeconds / floorSeconds);
    }
}

} // namespace

void bench::prepare() {
    addCurrentProduct(kProduct, 3, 2, kFilled, stationOf500Rows());
    QFile::remove(floorFile());
    if (!QFile::copy(database::main().databaseName(), floorFile()))
        qFatal("bench: the database could not be copied for the plain SQLite floor");

    auto measured = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
    };
    measured(benchmark::RegisterBenchmark("BM_Save_500NewRows", BM_Save_500NewRows));
    measured(
        benchmark::RegisterBenchmark("BM_Save_ChangedRows", BM_Save_ChangedRows)->Arg(500)->Arg(1));
    measured(benchmark::RegisterBenchmark("BM_ReadStation_500Rows", BM_ReadStation));
    measured(benchmark::RegisterBenchmark("BM_PlainSqlite_500ChangedRows",
                                          BM_PlainSqlite_500ChangedRows));
    measured(
        benchmark::RegisterBenchmark("BM_WindowSave_500ChangedRows", BM_WindowSave_500ChangedRows)
            ->UseManualTime());
}
