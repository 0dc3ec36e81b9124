#pragma once

// What the library tests share: rows put straight into the library tables, the tables as text,
// and small files in and around the picture folder.

#include "platform/core/Database.h"
#include "workbench/core/LibraryFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlRecord>
#include <QStringList>

namespace libraryTest {

inline void addCategory(const QString& name) {
    database::exec(database::main(),
                   QStringLiteral("INSERT INTO LIB_CATEGORY (category) VALUES (?)"), {name});
}

// Returns the product's id.
inline qint64 addProduct(const QString& category, const QString& product,
                         const QVariant& image = {}) {
    const database::Statement q = database::exec(
        database::main(),
        QStringLiteral("INSERT INTO LIB_PRODUCT (category, product, Image) VALUES (?, ?, ?)"),
        {category, product, image});
    return q.lastInsertId();
}

// "category" rows, then "category/product: image" rows, in storage order.
inline QStringList tables() {
    QStringList rows;
    database::Statement c = database::exec(
        database::main(), QStringLiteral("SELECT category FROM LIB_CATEGORY ORDER BY rowid"));
    while (c.next())
        rows << c.value(0).toString();
    database::Statement p = database::exec(
        database::main(),
        QStringLiteral("SELECT category, product, Image FROM LIB_PRODUCT ORDER BY rowid"));
    while (p.next())
        rows << QStringLiteral("%1/%2: %3")
                    .arg(p.value(0).toString(), p.value(1).toString(),
                         p.value(2).isNull() ? QStringLiteral("Null") : p.value(2).toString());
    return rows;
}

// Makes every statement of the kind (UPDATE or DELETE) on LIB_PRODUCT fail.
inline void breakProductTable(const QString& statement) {
    database::exec(database::main(),
                   QStringLiteral("CREATE TRIGGER broken BEFORE %1 ON LIB_PRODUCT "
                                  "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")
                       .arg(statement));
}

inline QByteArray picture(const QColor& colour, const char* format = "PNG") {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString inLibrary(const QString& name) {
    return QDir(libraryFiles::folder()).filePath(name);
}

// The files of the picture folder, sorted.
inline QStringList libraryFolder() {
    return QDir(libraryFiles::folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace libraryTest
