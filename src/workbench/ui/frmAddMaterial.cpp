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

QString shown(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return numbers::general(v.toDouble());
    return v.toString();
}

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

    struct Box {
        QLineEdit** box;
        const char* name;
        const char* caption;
        double top;
    };
    const Box boxes[] = {
        {&m_txtMaterial, "txtMaterial", "Material Name :", 180},
        {&m_txtK, "txtK", "Compressive Strength (K) :", 720},
        {&m_txtN, "txtN", "Modulus of Elasticisty (N) :", 1260},
        {&m_txtTS, "txtTS", "Tensile Strength :", 1800},
        {&m_txtEF, "txtEF", "Trimming Coefficient (EF) :", 2340},
    };
    for (const Box& b : boxes) {
        auto* label = new QLabel(QString::fromLatin1(b.caption), this);
        setTwipsGeometry(label, 120, b.top, 2340, 315);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(b.name));
        setTwipsGeometry(box, 2520, b.top, 1515, 315);
        label->setBuddy(box);
        *b.box = box;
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
    m_txtK->setText(shown(m_row.k));
    m_txtN->setText(shown(m_row.n));
    m_txtTS->setText(shown(m_row.tensile_strength));
    m_txtEF->setText(shown(m_row.ef));
    m_bound = true;
}

void frmAddMaterial::butAdd_Click() {
    const MaterialInput input{m_txtMaterial->text(), m_txtK->text(), m_txtN->text(),
                              m_txtTS->text(), m_txtEF->text()};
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
            switch (checked.field) {
            case MaterialField::K:
                box = m_txtK;
                break;
            case MaterialField::N:
                box = m_txtN;
                break;
            case MaterialField::TensileStrength:
                box = m_txtTS;
                break;
            case MaterialField::Ef:
                box = m_txtEF;
                break;
            default:
                break;
            }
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
