#include "workbench/ui/frmMaterial.h"

#include "platform/core/MessageService.h"
#include "platform/core/Numbers.h"
#include "platform/core/UnsavedChanges.h"
#include "platform/ui/ResourceIcons.h"
#include "workbench/core/MaterialFields.h"
#include "workbench/ui/frmAddMaterial.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString kTitle = QStringLiteral("Material Editor");

} // namespace

frmMaterial::frmMaterial(QWidget* parent) : FormBase(parent) {
    setWindowTitle(kTitle);
    setWindowIcon(programIcon());
    setClientSizeTwips(7395, 3585);

    auto* listLabel = new QLabel(QStringLiteral("Material Name:"), this);
    setTwipsGeometry(listLabel, 210, 300, 2070, 255);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("dlstMaterial"));
    setTwipsGeometry(m_list, 210, 570, 2070, 2790);
    listLabel->setBuddy(m_list);
    connect(m_list, &QListWidget::currentRowChanged, this, &frmMaterial::showRow);

    // The value boxes one under the other, each under its label.
    const double tops[] = {495, 1350, 2220, 3045};
    const std::span<const MaterialValueField> fields = materialValueFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(fields[i].label) + QLatin1Char(':'), this);
        setTwipsGeometry(label, 2760, tops[i] - 285, 2640, 255);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(fields[i].box));
        box->setReadOnly(true);
        setTwipsGeometry(box, 2760, tops[i], 1470, 360);
        m_valueBoxes.append(box);
    }

    struct Button {
        const char* name;
        const char* caption;
        double top;
        void (frmMaterial::*click)();
    };
    const Button buttons[] = {
        {"cmdAdd", "&Add Material", 435, &frmMaterial::cmdAdd_Click},
        {"cmdEdit", "&Edit Material", 1065, &frmMaterial::cmdEdit_Click},
        {"cmdDelete", "&Delete Material", 1695, &frmMaterial::cmdDelete_Click},
        {"cmdExit", "E&xit", 2295, &frmMaterial::cmdExit_Click},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        setTwipsGeometry(button, 5610, b.top, 1245, 360);
        connect(button, &QPushButton::clicked, this, b.click);
    }

    if (reload())
        selectFirst();
    setInitialFocus(m_list);
}

frmMaterial::~frmMaterial() {
    if (m_dialog)
        delete m_dialog.data();
}

QString frmMaterial::currentName() const {
    const int row = m_list->currentRow();
    return row >= 0 && row < m_rows.size() ? m_rows[row].type : QString();
}

// Reads the materials again; false (after telling the user) when the table cannot be read.
bool frmMaterial::reload() {
    QList<MaterialRecord> rows;
    try {
        rows = MaterialRepository().all();
    } catch (const AppError& e) {
        msg::showError(e, {}, msg::Icon::Critical);
        return false;
    }
    m_rows = rows;
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const MaterialRecord& m : m_rows)
        m_list->addItem(m.type);
    showRow(-1);
    return true;
}

// Shows the values of a row; -1 shows none (a new, empty row).
void frmMaterial::showRow(int index) {
    const bool valid = index >= 0 && index < m_rows.size();
    if (m_list->currentRow() != (valid ? index : -1)) {
        const QSignalBlocker block(m_list);
        m_list->setCurrentRow(valid ? index : -1);
    }
    if (!valid)
        m_list->clearSelection();
    const std::span<const MaterialValueField> fields = materialValueFields();
    for (size_t i = 0; i < fields.size(); ++i)
        m_valueBoxes[qsizetype(i)]->setText(
            valid ? numbers::shownValue(m_rows[index].*fields[i].stored) : QString());
}

void frmMaterial::selectFirst() {
    showRow(m_rows.isEmpty() ? -1 : 0);
}

void frmMaterial::selectName(const QString& name) {
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].type == name) {
            showRow(i);
            return;
        }
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].type.compare(name, Qt::CaseInsensitive) == 0) {
            showRow(i);
            return;
        }
    selectFirst();
}

void frmMaterial::openDialog(const QString& tag, const std::optional<MaterialRecord>& row) {
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = new frmAddMaterial(this, row);
    connect(m_dialog, &frmAddMaterial::materialSaved, this, &frmMaterial::materialSaved);
    connect(m_dialog, &frmAddMaterial::materialCancelled, this, &frmMaterial::materialCancelled);
    m_dialog->setTag(tag);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void frmMaterial::cmdAdd_Click() {
    // The new row is current while the dialog is open: the boxes show it empty.
    showRow(-1);
    openDialog(QStringLiteral("add"), std::nullopt);
}

void frmMaterial::cmdEdit_Click() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_rows.size()) {
        msg::show(QStringLiteral("Please select a material"), kTitle, msg::Icon::Information);
        return;
    }
    openDialog(QStringLiteral("edit"), m_rows[row]);
}

void frmMaterial::cmdDelete_Click() {
    const QString name = currentName();
    if (m_list->currentRow() < 0) {
        msg::show(QStringLiteral("Please select a material"), kTitle, msg::Icon::Information);
        return;
    }
    try {
        const QStringList users = MaterialRepository().productsUsing(name);
        if (!users.isEmpty()) {
            msg::show(QStringLiteral("The material \"%1\" cannot be deleted: it is used by "
                                     "the product(s) %2.")
                          .arg(name, users.join(QStringLiteral(", "))),
                      kTitle, msg::Icon::Exclamation);
            return;
        }
        if (!msg::confirmLoss(QStringLiteral("Delete material \"%1\" ?").arg(name), kTitle,
                              msg::Icon::Question))
            return;
    } catch (const AppError& e) {
        msg::showError(e, {}, msg::Icon::Critical);
        return;
    }
    UnsavedChanges::ofAction().written(
        [&] { MaterialRepository().remove(name); },
        QStringLiteral("the deletion of the material \"%1\"").arg(name));
    if (reload())
        selectFirst();
}

void frmMaterial::materialSaved(const QString& name) {
    if (reload())
        selectName(name);
}

void frmMaterial::materialCancelled() {
    selectFirst();
}

void frmMaterial::closeEvent(QCloseEvent* event) {
    // Closing the editor throws away what its dialog holds.
    if (m_dialog)
        m_dialog->reject();
    FormBase::closeEvent(event);
}
