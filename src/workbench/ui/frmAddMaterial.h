#pragma once

#include "workbench/core/MaterialRepository.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <optional>

class QLineEdit;
class QPushButton;
class FormBase;

// The material dialog of the editor: edits a copy of one material (or a new, empty one) and
// writes it in one step with "&Add"/"&Update"; "&Cancel", Esc and the close box write nothing.
// While it is open the editor that opened it is disabled; when it closes, the control of the
// editor that opened it has the focus again.
class frmAddMaterial : public QDialog {
    Q_OBJECT
public:
    // `row` is the material to edit; nullopt begins a new one.
    frmAddMaterial(FormBase* editor, const std::optional<MaterialRecord>& row);
    ~frmAddMaterial() override;

    // "add" gives the caption "&Add", anything else "&Update"; read when the dialog is first
    // shown.
    void setTag(const QString& tag) { m_tag = tag; }
    const QString& tag() const { return m_tag; }

    void butAdd_Click();
    void butCancel_Click() { reject(); }

    void reject() override;

Q_SIGNALS:
    // The material was written under this name.
    void materialSaved(const QString& name);
    void materialCancelled();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void releaseEditor();

    QPointer<FormBase> m_editor;
    std::optional<QString> m_originalName; // nullopt: a new material
    MaterialRecord m_row;
    QString m_tag;
    bool m_bound = false;

    QLineEdit* m_txtMaterial = nullptr;
    // txtK, txtN, txtTS and txtEF, in the order of materialValueFields().
    QList<QLineEdit*> m_valueBoxes;
    QPushButton* m_butAdd = nullptr;
    QPushButton* m_butCancel = nullptr;
};
