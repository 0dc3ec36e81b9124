#pragma once

#include "forming/core/CalcList.h"
#include "forming/ui/OperationForm.h"
#include "platform/core/UnsavedChanges.h"
#include "platform/ui/FormBase.h"

#include <QPointer>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Forging Load and Pressure Calculations": the current product's list of forming operations.
// The twelve calculation types on the right are inserted into the list by a double click; a
// double click on a row opens the operation's form, one at a time. The list is read at Load and
// written back before a form opens and when the window closes.
class frmPressure_Load : public FormBase {
    Q_OBJECT
public:
    explicit frmPressure_Load(QWidget* parent = nullptr);

    // The number of open operation forms (0 or 1).
    int counter() const { return m_list.counter(); }
    // The form of row `SrNo` has closed: its open flag is cleared and the count lowered.
    void Update_Forms(int SrNo);
    // Writes the list to LOAD_PRESS when it has changes; false when it could not be written, or
    // the list was never read whole. The stored list then stays as it was and the list in the
    // window is kept. The first failure is told (in plain words on a read-only database); the
    // following ones are not, until a write succeeds again.
    bool Update_Rec_List();

    // The row with the number (1 to the list's count), for the die forms; nullopt when there is
    // no such row or the list could not be read.
    std::optional<forming::LoadRow> listRow(int number) const;
    // Keeps a die form's values in elements firstElement.. of a row; the next Update_Rec_List
    // writes them. False when there is no such row.
    bool storeDieValues(int number, int firstElement, const QStringList& values);
    const QString& product() const { return m_product; }
    OperationForm* openForm() const;

protected:
    void firstActivation() override;
    bool queryClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Load();
    void fillSelected();
    void selectionChanged();
    // A double click or Enter on a calculation type, or on a row of the list.
    void insertType(QTreeWidgetItem* type);
    void openItem(QTreeWidgetItem* item);
    void selectedKeyReleased(int key);
    void openRow(int number);
    void storeInputs(int rowNumber, const forming::OperationInputs& inputs);
    // Writes the list when it has changes; nullopt when there was nothing to write or it is
    // stored. Shows nothing.
    std::optional<WriteFailure> writeList();
    // The list's changes could not be written: may the window close without them?
    bool discardUnsaved(const WriteFailure& failure);
    static void refuseChange();

    QTreeWidget* m_lvSelected = nullptr;
    QTreeWidget* m_lvCalcTypes = nullptr;
    QPushButton* m_cmdExit = nullptr;

    forming::CalcList m_list;
    QString m_product; // the current product when the list was loaded
    // The open operation form, held as a plain object: a form being destroyed is one no longer,
    // and is told from the open one by its address alone.
    QPointer<QObject> m_openForm;
    int m_openRow = 0;
    UnsavedChanges m_unsaved{UnsavedChanges::kSavedOnExit};
};
