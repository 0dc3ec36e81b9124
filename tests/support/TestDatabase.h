#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A fresh main database in the test's data folder, opened as the program's main connection.
namespace testDatabase {

QSqlDatabase openFresh();
void close();
// Opens the main connection again on the same file, read-only, as SQLite opens a file that the
// user may only read.
QSqlDatabase reopenReadOnly();

// Adds a product row with the usual values; fields can be changed afterwards with SQL.
void addProduct(const QString& name, int stations = 3, int eqStation = 2, double density = 7.85e-6,
                double wireDia = 10, const QString& material = QStringLiteral("C15C"));
// Adds to the product's station 2 one section: part A, a square block 10 wide and 10 high,
// volume 1000.
void addSquareSection(const QString& product);
int count(const QString& sql, const QVariantList& values = {});

// Makes the main database refuse writes while it lives: held by another connection (Locked), or
// at its largest size (Full), where a write that needs a new page of the file fails.
class BlockedWrites {
public:
    enum class Reason { Locked, Full };
    explicit BlockedWrites(Reason reason);
    ~BlockedWrites();
    BlockedWrites(const BlockedWrites&) = delete;
    BlockedWrites& operator=(const BlockedWrites&) = delete;

private:
    Reason m_reason;
    int m_busyTimeout = 0;
};

} // namespace testDatabase
