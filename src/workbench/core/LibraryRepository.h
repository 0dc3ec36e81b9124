#pragma once

#include "platform/core/Database.h"

#include <QList>
#include <QStringList>
#include <optional>

// One row of LIB_PRODUCT; `id` is its rowid.
struct LibraryProduct {
    qint64 id = 0;
    QString category;
    QString product;
    QString image; // file name in the library folder; empty when the product has no picture
};

// The categories and products of the product library. Category and product names compare
// without regard to case; a category name is used once, a product name once per category.
// Throws AppError on database failures; a category renamed or deleted with its products is one
// transaction, so that a failure changes nothing.
class LibraryRepository {
public:
    enum class Result {
        Done,
        NameTaken, // another category (or product of the category) has the new name
        NotFound,  // the category or product is no longer there
    };

    explicit LibraryRepository(QSqlDatabase db = database::main()) : m_db(db) {}

    QStringList categories() const;                                // by name
    QList<LibraryProduct> products(const QString& category) const; // by product name
    std::optional<LibraryProduct> product(qint64 id) const;

    Result addCategory(const QString& name);
    // Gives the category and all its products the new name.
    Result renameCategory(const QString& oldName, const QString& newName);
    // Deletes the category with all its products (their picture files are not touched).
    Result removeCategory(const QString& name);

    // Adds a product without picture; `newId` receives its id.
    Result addProduct(const QString& category, const QString& name, qint64* newId = nullptr);
    Result renameProduct(qint64 id, const QString& newName);
    Result removeProduct(qint64 id);
    // Records the product's picture file name (empty: no picture).
    Result setImage(qint64 id, const QString& fileName);
    // True when a product other than `except` names this picture file.
    bool imageInUse(const QString& fileName, qint64 except = 0) const;

private:
    int count(const QString& sql, const QVariantList& values) const;
    QSqlDatabase m_db;
};
