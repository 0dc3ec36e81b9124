/*
 * Builds and runs the product dialog: a fixed-size form of labelled boxes placed in twips, with
 * "&Add" and "&Update" sharing one spot so that only one of them shows. The Tag and, for "edit",
 * the product must be set before the dialog is shown, because the boxes are filled only once, on
 * the first show. "&Add" and "&Update" both go through store(), which reads every box, has
 * checkProduct() validate the input, and inserts or updates the row inside one UnsavedChanges
 * write. A failed check leaves the dialog open with the blamed box selected; a successful one
 * records the stored name and accepts.
 */
#include "workbench/ui/frmAddProd.h"

#include "platform/core/MessageService.h"
#include "platform/core/Numbers.h"
#include "platform/core/Twips.h"
#include "platform/core/UnsavedChanges.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/NumericTextBox.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TabChain.h"
#include "platform/ui/TopLevelWindow.h"
#include "workbench/core/MaterialRepository.h"
#include "workbench/core/ProductChecks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace {

// Station boxes take only the digits 1 to 9, so neither 0 nor a decimal point; the other number
// boxes also take 0 and ".".
const QString kStationKeys = QStringLiteral("123456789");
const QString kNumberKeys = QStringLiteral("1234567890.");
const QString kErrorTitle = QStringLiteral("Error");

// Rows of the form, top to bottom: label, then the box in the column at 2040 twips.
constexpr double kBoxLeft = 2040;
// Row n has its top at kFirstTop + n * kRowStep; for example the tenth row, Designer (n = 9),
// starts at 360 + 4320 = 4680 and ends at 4995, above the buttons at 5355.
constexpr double kBoxWidth = 2715;
constexpr double kFirstTop = 360;
constexpr double kRowStep = 480;
constexpr double kBoxHeight = 315;

} // namespace

frmAddProd::frmAddProd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddProd"));
    setWindowTitle(QStringLiteral("Add Product"));
    setWindowIcon(programIcon());
    topLevelWindow::prepareDialog(this);
    setFixedSize(twips::toPixels(5355), twips::toPixels(6000));

    int row = 0;
    // The label's name is "lb" plus the box name after its first two characters: "tbCompany" gives
    // "lbCompany" and "dcbMaterial" gives "lbbMaterial". The label is 2040 - 240 - 120 = 1680
    // twips wide, so it ends 120 twips before its box.
    auto addRow = [&](const char* caption, QWidget* box, const char* name) {
        const double top = kFirstTop + row * kRowStep;
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setObjectName(QStringLiteral("lb%1").arg(QString::fromLatin1(name).mid(2)));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTwipsGeometry(label, 240, top, kBoxLeft - 240 - 120, kBoxHeight);
        box->setObjectName(QString::fromLatin1(name));
        setTwipsGeometry(box, kBoxLeft, top, kBoxWidth, kBoxHeight);
        label->setBuddy(box);
        ++row;
    };
    auto plainBox = [this] { return new QLineEdit(this); };
    auto numberBox = [this](const QString& keys) {
        // The key rule only: these boxes keep the cursor where the user clicks.
        return new NumericTextBox(this, keys, false);
    };

    m_tbCompany = plainBox();
    addRow("Company:", m_tbCompany, "tbCompany");
    m_tbMachine = plainBox();
    addRow("Machine:", m_tbMachine, "tbMachine");
    m_tbName = plainBox();
    addRow("Product: *", m_tbName, "tbName");
    m_tbPartno = plainBox();
    addRow("Part's No.:", m_tbPartno, "tbPartno");
    // NoInsert keeps a typed material out of the list; store() reads it through currentText().
    m_dcbMaterial = new QComboBox(this);
    m_dcbMaterial->setEditable(true);
    m_dcbMaterial->setInsertPolicy(QComboBox::NoInsert);
    addRow("Material:", m_dcbMaterial, "dcbMaterial");
    m_tbStations = numberBox(kStationKeys);
    addRow("No. Of Stations: *", m_tbStations, "tbStations");
    m_tbEqStation = numberBox(kStationKeys);
    addRow("Equalizing Station: *", m_tbEqStation, "tbEqStation");
    m_tbDensity = numberBox(kNumberKeys);
    addRow("Density: *", m_tbDensity, "tbDensity");
    m_tbDia = numberBox(kNumberKeys);
    addRow("Bar Diameter: *", m_tbDia, "tbDia");
    m_tbDesigner = plainBox();
    addRow("Designer:", m_tbDesigner, "tbDesigner");

    auto makeButton = [this](const QString& caption, const char* name, double left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // No button takes the default role just by having the focus, so Update stays the dialog's
        // only default button.
        b->setAutoDefault(false);
        setTwipsGeometry(b, left, 5355, 1215, 375);
        return b;
    };
    m_cmdAdd = makeButton(QStringLiteral("&Add"), "cmdAdd", 1680);
    m_cmdUpdate = makeButton(QStringLiteral("&Update"), "cmdUpdate", 1680);
    m_cmdUpdate->setDefault(true);
    m_cmdExit = makeButton(QStringLiteral("E&xit"), "cmdExit", 2955);
    // activate() shows the button that fits the Tag.
    m_cmdUpdate->hide();

    connect(m_cmdAdd, &QPushButton::clicked, this, &frmAddProd::cmdAdd_Click);
    connect(m_cmdUpdate, &QPushButton::clicked, this, &frmAddProd::cmdUpdate_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &frmAddProd::cmdExit_Click);

    keyboardFocus::setTabChain({m_tbCompany, m_tbMachine, m_tbName, m_tbPartno, m_dcbMaterial,
                                m_tbStations, m_tbEqStation, m_tbDensity, m_tbDia, m_tbDesigner,
                                m_cmdAdd, m_cmdUpdate, m_cmdExit});
}

bool frmAddProd::tagIsValid() const {
    return m_tag == QLatin1String("new") || m_tag == QLatin1String("edit");
}

// An invalid Tag sets the result as well, so result() agrees with the returned Rejected even
// though the dialog is never shown.
int frmAddProd::exec() {
    if (!tagIsValid()) {
        setResult(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

// m_activated stops later show events, such as after a minimize, from refilling the boxes and
// overwriting the user's edits.
void frmAddProd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    // The reject is queued for the event loop rather than called inside the show event, so it ends
    // the dialog once exec's loop is running.
    if (!activate())
        QTimer::singleShot(0, this, &QDialog::reject);
}

// Fills the dialog for its Tag; false when it is to close at once.
bool frmAddProd::activate() {
    if (!tagIsValid())
        return false;
    const bool editing = m_tag == QLatin1String("edit");
    try {
        m_dcbMaterial->addItems(MaterialRepository().names());
    } catch (const AppError& e) {
        msg::showError(e, kErrorTitle);
        return false;
    }
    // On an empty combo, addItems selects the first item, which would show a material; the
    // selection and the text are cleared again.
    m_dcbMaterial->setCurrentIndex(-1);
    m_dcbMaterial->setEditText({});

    if (editing) {
        setWindowTitle(QStringLiteral("Edit product information"));
        m_cmdAdd->hide();
        m_cmdUpdate->show();
        m_tbCompany->setText(numbers::shownValue(m_product.company));
        m_tbMachine->setText(numbers::shownValue(m_product.machine));
        m_tbName->setText(m_product.name);
        m_tbPartno->setText(numbers::shownValue(m_product.partno));
        m_tbStations->setText(numbers::shownValue(m_product.no_of_stations));
        m_tbEqStation->setText(numbers::shownValue(m_product.equalizing_station));
        m_tbDensity->setText(numbers::shownValue(m_product.density));
        m_tbDia->setText(numbers::shownValue(m_product.wire_dia));
        m_tbDesigner->setText(numbers::shownValue(m_product.designer));
        // MatchFixedString matches without regard to letter case. The edit text is then set to the
        // stored spelling, so a material that is missing from the list, or listed in another case,
        // still shows exactly as stored.
        if (!m_product.material.isNull()) {
            const QString material = m_product.material.toString();
            const int index = m_dcbMaterial->findText(material, Qt::MatchFixedString);
            if (index >= 0)
                m_dcbMaterial->setCurrentIndex(index);
            m_dcbMaterial->setEditText(material);
        }
    } else {
        setWindowTitle(QStringLiteral("Add new product information"));
        m_cmdUpdate->hide();
        m_cmdAdd->show();
    }
    m_tbCompany->setFocus();
    return true;
}

void frmAddProd::cmdAdd_Click() {
    store(true);
}

void frmAddProd::cmdUpdate_Click() {
    store(false);
}

void frmAddProd::cmdExit_Click() {
    reject();
}

// Maps the field blamed by checkProduct() to its box; None, and any field without a case here,
// yields nullptr, so the focus stays where it is.
QLineEdit* frmAddProd::boxOf(ProductField field) {
    switch (field) {
    case ProductField::Name:
        return m_tbName;
    case ProductField::Stations:
        return m_tbStations;
    case ProductField::EqStation:
        return m_tbEqStation;
    case ProductField::Density:
        return m_tbDensity;
    case ProductField::Dia:
        return m_tbDia;
    case ProductField::None:
        break;
    }
    return nullptr;
}

// oldName is empty for a new product. When updating, it is passed to nameTaken() so that the
// product's own name does not count as taken, and update() uses it to find the row.
void frmAddProd::store(bool isNew) {
    const ProductInput input{
        m_tbCompany->text(),   m_tbMachine->text(),          m_tbName->text(),
        m_tbPartno->text(),    m_dcbMaterial->currentText(), m_tbStations->text(),
        m_tbEqStation->text(), m_tbDensity->text(),          m_tbDia->text(),
        m_tbDesigner->text()};
    ProductRepository products;
    const QString oldName = isNew ? QString() : m_product.name;
    std::optional<ProductCheckResult> checked;
    const auto write = [&] {
        checked = checkProduct(
            input, [&](const QString& name) { return products.nameTaken(name, oldName); });
        if (!checked->ok)
            return;
        if (isNew)
            products.insert(checked->record);
        else
            products.update(oldName, checked->record);
    };
    // The values stay in the dialog when they cannot be written.
    if (!UnsavedChanges()
             .withErrorTitle(kErrorTitle)
             .written(write, QStringLiteral("the product \"%1\"").arg(input.name.trimmed())))
        return;
    // A failed check wrote nothing; the message is shown and the blamed box is selected so that
    // typing replaces its text.
    if (!checked->ok) {
        msg::show(checked->message, windowTitle(), msg::Icon::Exclamation);
        if (QLineEdit* box = boxOf(checked->field)) {
            box->setFocus();
            box->selectAll();
        }
        return;
    }
    // The name comes from the checked record rather than the raw box text, so callers see the name
    // as it was stored.
    m_storedName = checked->record.name;
    accept();
}
