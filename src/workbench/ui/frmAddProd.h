#pragma once

#include "workbench/core/ProductRepository.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class NumericTextBox;
enum class ProductField;

// The product dialog: a new product (Tag "new") or the data of an existing one (Tag "edit").
// It edits a copy of the product and writes it in one step on "&Add" or "&Update", then closes
// with Accepted; "E&xit", the close box and Esc leave the database as it was.
class frmAddProd : public QDialog {
    Q_OBJECT
public:
    explicit frmAddProd(QWidget* parent = nullptr);

    void setTag(const QString& tag) { m_tag = tag; }
    const QString& tag() const { return m_tag; }
    // The product to edit in "edit" mode.
    void setProduct(const ProductRecord& product) { m_product = product; }
    // The name the product was stored under (after "&Add" or "&Update"); empty when nothing was
    // stored.
    const QString& storedName() const { return m_storedName; }

    // A Tag other than "new" or "edit" closes the dialog at once.
    int exec() override;

    void cmdAdd_Click();
    void cmdUpdate_Click();
    void cmdExit_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool tagIsValid() const;
    bool activate();
    void store(bool isNew);
    QLineEdit* boxOf(ProductField field);

    QString m_tag;
    ProductRecord m_product;
    QString m_storedName;
    bool m_activated = false;

    QLineEdit* m_tbCompany = nullptr;
    QLineEdit* m_tbMachine = nullptr;
    QLineEdit* m_tbName = nullptr;
    QLineEdit* m_tbPartno = nullptr;
    QComboBox* m_dcbMaterial = nullptr;
    NumericTextBox* m_tbStations = nullptr;
    NumericTextBox* m_tbEqStation = nullptr;
    NumericTextBox* m_tbDensity = nullptr;
    NumericTextBox* m_tbDia = nullptr;
    QLineEdit* m_tbDesigner = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdUpdate = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
