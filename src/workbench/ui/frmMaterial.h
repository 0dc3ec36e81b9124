#pragma once

#include "platform/ui/FormBase.h"
#include "workbench/core/MaterialRepository.h"
#include "workbench/ui/frmAddMaterial.h"

#include <QList>
#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;

// The workpiece-material editor: the list of materials and the values of the chosen one.
// Adding and editing go through frmAddMaterial, which stores a copy of the row.
class frmMaterial : public FormBase {
    Q_OBJECT
public:
    explicit frmMaterial(QWidget* parent = nullptr);
    ~frmMaterial() override;

    QListWidget* dlstMaterial() const { return m_list; }
    // The material dialog while it is open, else nullptr.
    frmAddMaterial* addMaterialDialog() const { return m_dialog; }
    // The name of the material the boxes show; empty when none.
    QString currentName() const;

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdExit_Click() { closeWindow(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool reload();
    void showRow(int index);
    void selectFirst();
    void selectName(const QString& name);
    void openDialog(const QString& tag, const std::optional<MaterialRecord>& row);
    void materialSaved(const QString& name);
    void materialCancelled();

    QList<MaterialRecord> m_rows;
    QListWidget* m_list = nullptr;
    // txtK, txtN, txtTS and txtEF, in the order of materialValueFields().
    QList<QLineEdit*> m_valueBoxes;
    QPointer<frmAddMaterial> m_dialog;
};
