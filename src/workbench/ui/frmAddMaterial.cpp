#include "workbench/ui/frmAddMaterial.h"

#include "platform/core/Database.h"
#include "platform/core/MessageService.h"
#include "platform/core/Numbers.h"
#include "platform/core/Twips.h"
#include "platform/core/UnsavedChanges.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/OpenerFocus.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TopLevelWindow.h"
#include "workbench/core/MaterialChecks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A window of its own in front of the main window; not a child of the editor, which is
// disabled while the dialog is open.
QWidget* ownerOf(FormBase* editor) {
    if (!editor)
        return nullptr;
    QWidget* top = editor->window();
    return top == editor ? nullptr : top;
}

} // namespace

frmAddMaterial::frmAddMaterial(FormBase* editor, const std::optional<MaterialRecord>& row)
    : QDialog(ownerOf(editor)), m_editor(editor) {
    setObjectName(QStringLiteral("frmAddMaterial"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(programIcon());
    topLevelWindow::prepareDialog(this);
    setFixedSize(twips::toPixels(4275), twips::toPixels(3690));

    if (row) {
        m_row = *row;
        m_originalName = row->type;
    }

    // The name, then the four values, in a column at 2520 twips, each with its label.
    auto addBox = [this](const QString& name, const QString& caption, double top) {
        auto* label = new QLabel(caption, this);
        setTwipsGeometry(label, 120, top, 2340, 315);
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        setTwipsGeometry(box, 2520, top, 1515, 315);
        label->setBuddy(box);
        return box;
    };
    m_txtMaterial = addBox(QStringLiteral("txtMaterial"), QStringLiteral("Material Name :"), 180);
    double top = 720;
    for (const MaterialValueField& f : materialValueFields()) {
        m_valueBoxes.append(addBox(QString::fromLatin1(f.box),
                                   QString::fromLatin1(f.label) + QStringLiteral(" :"), top));
        top += 540;
    }

    m_butAdd = new QPushButton(QStringLiteral("&Add"), this);
    m_butAdd->setObjectName(QStringLiteral("butAdd"));
    m_butAdd->setAutoDefault(false);
    setTwipsGeometry(m_butAdd, 780, 3000, 1215, 375);
    m_butCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_butCancel->setObjectName(QStringLiteral("butCancel"));
    m_butCancel->setAutoDefault(false);
    setTwipsGeometry(m_butCancel, 2400, 3000, 1215, 375);
    connect(m_butAdd, &QPushButton::clicked, this, &frmAddMaterial::butAdd_Click);
    connect(m_butCancel, &QPushButton::clicked, this, &frmAddMaterial::butCancel_Click);

    openerFocus::returnAfter(this, m_editor);
    if (m_editor)
        m_editor->frame()->setEnabled(false);
}

frmAddMaterial::~frmAddMaterial() {
    releaseEditor();
}

void frmAddMaterial::releaseEditor() {
    if (m_editor) {
        m_editor->frame()->setEnabled(true);
        m_editor = nullptr;
    }
}

void frmAddMaterial::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_bound)
        return;
    m_butAdd->setText(m_tag == QLatin1String("add") ? QStringLiteral("&Add")
                                                    : QStringLiteral("&Update"));
    m_txtMaterial->setText(m_row.type);
    const std::span<const MaterialValueField> fields = materialValueFields();
    for (size_t i = 0; i < fields.size(); ++i)
        m_valueBoxes[qsizetype(i)]->setText(numbers::shownValue(m_row.*fields[i].stored));
    m_bound = true;
}

void frmAddMaterial::butAdd_Click() {
    MaterialInput input;
    input.type = m_txtMaterial->text();
    const std::span<const MaterialValueField> fields = materialValueFields();
    for (size_t i = 0; i < fields.size(); ++i)
        input.*fields[i].typed = m_valueBoxes[qsizetype(i)]->text();
    MaterialRepository materials;
    QString saved;
    try {
        const QString except = m_originalName.value_or(QString());
        const MaterialCheckResult checked = checkMaterial(
            input, [&](const QString& name) { return materials.nameTaken(name, except); });
        if (!checked.ok) {
            if (checked.missingValues) {
                msg::show(checked.message, {}, msg::Icon::Exclamation);
                return;
            }
            msg::show(checked.message, windowTitle(), msg::Icon::Exclamation);
            QLineEdit* box = m_txtMaterial;
            for (size_t i = 0; i < fields.size(); ++i)
                if (fields[i].field == checked.field)
                    box = m_valueBoxes[qsizetype(i)];
            box->setFocus();
            box->selectAll();
            return;
        }
        if (m_originalName)
            materials.update(*m_originalName, checked.record);
        else
            materials.insert(checked.record);
        saved = checked.record.type;
    } catch (const AppError& e) {
        // A locked or full database is told in words that say what to do; the values stay.
        UnsavedChanges().tellAgain(WriteFailure::of(e, database::main()),
                                   QStringLiteral("the material \"%1\"").arg(input.type));
        return;
    }
    if (m_editor)
        Q_EMIT materialSaved(saved);
    accept();
}

void frmAddMaterial::reject() {
    if (m_editor)
        Q_EMIT materialCancelled();
    QDialog::reject();
}

void frmAddMaterial::done(int result) {
    releaseEditor();
    QDialog::done(result);
}
