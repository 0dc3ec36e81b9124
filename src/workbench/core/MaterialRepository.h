#pragma once

#include "platform/core/Database.h"

#include <QList>
#include <QStringList>
#include <optional>

// One row of MATERIAL: the flow curve kf = k * phi^n (k in N/mm2), the tensile strength in
// N/mm2 and the trimming coefficient ef.
struct MaterialRecord {
    QString type;
    QVariant k;
    QVariant n;
    QVariant tensile_strength;
    QVariant ef;
};

// The workpiece materials. Names compare without regard to case. Throws AppError on database
// failures.
class MaterialRepository {
public:
    explicit MaterialRepository(QSqlDatabase db = database::main()) : m_db(db) {}

    QList<MaterialRecord> all() const; // in the order they were entered
    QStringList names() const;         // sorted by name
    // True when a material other than `except` already has this name.
    bool nameTaken(const QString& type, const QString& except = {}) const;
    // Names of the products whose material is this one.
    QStringList productsUsing(const QString& type) const;

    void insert(const MaterialRecord& material);
    // Writes the material; a new name is carried to the products that use it, in the same
    // transaction.
    void update(const QString& oldType, const MaterialRecord& material);
    // Deletes the material unless a product uses it (then throws AppError and deletes nothing).
    void remove(const QString& type);

private:
    QSqlDatabase m_db;
};
