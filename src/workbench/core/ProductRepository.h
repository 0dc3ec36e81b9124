#pragma once

#include "platform/core/Database.h"
#include "workbench/core/CurrentProduct.h"

#include <QStringList>
#include <optional>

// One row of product_data.
struct ProductRecord {
    QString name;
    QVariant no_of_stations;
    QVariant equalizing_station;
    QVariant density;
    QVariant wire_dia;
    QVariant material;
    QVariant company;
    QVariant machine;
    QVariant partno;
    QVariant designer;
};

// Products and the rows that carry their name (sections in shape_data, forming operations in
// LOAD_PRESS). Names compare without regard to case. Throws AppError on database failures;
// every multi-table change is one transaction.
class ProductRepository {
public:
    explicit ProductRepository(QSqlDatabase db = database::main()) : m_db(db) {}

    QStringList names() const; // sorted by name
    std::optional<ProductRecord> find(const QString& name) const;
    // True when another product (not named `except`) already has this name.
    bool nameTaken(const QString& name, const QString& except = {}) const;

    void insert(const ProductRecord& product);
    // Writes the product; a new name is carried to its sections and forming operations.
    void update(const QString& oldName, const ProductRecord& product);
    // Deletes the product with its sections and forming operations.
    void remove(const QString& name);
    // Copies the product with its sections and forming operations under a new name.
    void clone(const QString& name, const QString& newName);

private:
    QSqlDatabase m_db;
};

// The current-product values of a product row, converted as the modules use them.
// Throws AppError when the equalizing station or the bar diameter is Null or not a number.
CurrentProduct toCurrentProduct(const ProductRecord& product);
