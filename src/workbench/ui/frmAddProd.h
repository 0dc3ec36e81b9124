#pragma once

#include "ProductRepository.h"

#include <QDialog>

// The product dialog: a new product (Tag "new") or the data of an existing one (Tag "edit").
class frmAddProd : public QDialog {
    Q_OBJECT
public:
    explicit frmAddProd(QWidget* parent = nullptr);

    void setTag(const QString& tag) { m_tag = tag; }
    const QString& tag() const { return m_tag; }
    // The product to edit in "edit" mode.
    void setProduct(const ProductRecord& product) { m_product = product; }
    // The name the product was stored under (after "&Add" or "Update").
    const QString& storedName() const { return m_storedName; }

private:
    QString m_tag;
    ProductRecord m_product;
    QString m_storedName;
};
