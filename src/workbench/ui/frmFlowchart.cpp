#include "workbench/ui/frmFlowchart.h"

#include "platform/core/MessageService.h"
#include "platform/core/UnsavedChanges.h"
#include "platform/ui/ModalBoxes.h"
#include "platform/ui/OpenerFocus.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TabChain.h"
#include "platform/ui/TextFromStart.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"
#include "workbench/core/ProductRepository.h"
#include "workbench/ui/frmAddProd.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

struct OptionLayout {
    int index;
    const char* caption;
    int top;
    int width;
    int height;
};

// Options in the order they stand in the window (and in the tab order).
constexpr OptionLayout kOptions[] = {
    {1, "Edit Product Details", 1455, 2160, 255},
    {2, "Delete Product", 1932, 2295, 255},
    {3, "Add New Product", 2409, 1755, 255},
    {4, "Clone selected product", 2886, 2040, 255},
    {0, "Volume Calculations", 3363, 2340, 255},
    {5, "Forging Load And Pressure Calculations", 3840, 3135, 255},
    {6, "Mid Upset / Cone Form", 4320, 2475, 195},
};

// The module window each opening option shows.
QString moduleOf(frmFlowchart::Option option) {
    switch (option) {
    case frmFlowchart::VolumeCalculations:
        return windowNames::frmVolume;
    case frmFlowchart::FormingLoad:
        return windowNames::frmPressure_Load;
    case frmFlowchart::MidUpset:
        return windowNames::frmMid_Upset;
    default:
        return {};
    }
}

void showDatabaseError(const AppError& e) {
    msg::showError(e, {}, msg::Icon::None);
}

} // namespace

frmFlowchart::frmFlowchart(FlowchartHost* host) : m_main(host) {
    setWindowTitle(QStringLiteral("Forging Process"));
    setWindowIcon(programIcon());

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FramePlus2"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    setTwipsGeometry(frame, 135, 165, 4035, 4830);

    auto* lbName = new QLabel(QStringLiteral("Selet Product:"), frame);
    lbName->setObjectName(QStringLiteral("lbName"));
    setTwipsGeometry(lbName, 690, 330, 1050, 255);

    m_dcbName = new QComboBox(frame);
    m_dcbName->setObjectName(QStringLiteral("dcbName"));
    m_dcbName->setEditable(true);
    m_dcbName->setInsertPolicy(QComboBox::NoInsert);
    // A typed name is taken as typed: an editable combo with a case-insensitive completer
    // would replace "ALPHA" by the listed "Alpha" when the focus leaves it, and a name that
    // differs in letter case is another choice than the current product.
    m_dcbName->completer()->setCaseSensitivity(Qt::CaseSensitive);
    setTwipsGeometry(m_dcbName, 1785, 270, 1875, 315);
    textFromStart::keep(m_dcbName->lineEdit());
    // Enter in the combo reaches keyPressEvent, which presses OK once.

    m_cmdOK = new QPushButton(QStringLiteral("OK"), frame);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    setTwipsGeometry(m_cmdOK, 735, 885, 1215, 375);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmFlowchart::cmdOK_Click);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), frame);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    setTwipsGeometry(cancel, 2310, 885, 1215, 375);
    connect(cancel, &QPushButton::clicked, this, &frmFlowchart::closeWindow);

    const WindowRegistry& registry = WindowRegistry::instance();
    QList<QWidget*> tabChain{m_dcbName, m_cmdOK, cancel};
    for (const OptionLayout& o : kOptions) {
        auto* option = new QRadioButton(QString::fromLatin1(o.caption), frame);
        option->setObjectName(QStringLiteral("optProd%1").arg(o.index));
        setTwipsGeometry(option, 600, o.top, o.width, o.height);
        // The caption and the whole radio circle show even where the design height is lower.
        option->resize(option->size().expandedTo(option->sizeHint()));
        const QString module = moduleOf(static_cast<Option>(o.index));
        if (!module.isEmpty())
            option->setEnabled(registry.has(module));
        if (o.index == CloneProduct)
            option->setToolTip(QStringLiteral("All calculations will be copied to new product"));
        m_optProd[o.index] = option;
        tabChain << option;
    }
    // The options are one tab stop, on the chosen one.
    keyboardFocus::setTabChain(tabChain);

    // The picture under the options opens the accuracy and limits pictures; the window stays.
    auto* picLimits = new QToolButton(this);
    picLimits->setObjectName(QStringLiteral("picLimits"));
    picLimits->setIcon(sharedIcon(QStringLiteral(":/icons/design.svg")));
    picLimits->setIconSize(QSize(48, 48));
    picLimits->setText(QStringLiteral("Design Factors"));
    picLimits->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    picLimits->setAutoRaise(true);
    picLimits->setToolTip(QStringLiteral("Accuracy and limits of cold forging"));
    setTwipsGeometry(picLimits, 135, 5100, 4035, 1320);
    picLimits->setEnabled(registry.has(windowNames::frmLimits));
    connect(picLimits, &QToolButton::clicked, this,
            [this] { m_main->showModule(windowNames::frmLimits, false); });

    fillProducts();
    selectOption(FormingLoad);
    if (currentProduct().isOpen())
        m_dcbName->setEditText(currentProduct().gProdName);
    else
        m_main->setModuleButtonsEnabled(false);
    m_dcbName->setFocus();
}

void frmFlowchart::selectOption(Option option) {
    // A door to a module that is not part of this program yet stays closed.
    if (!m_optProd[option]->isEnabled())
        option = VolumeCalculations;
    m_optProd[option]->setChecked(true);
}

frmFlowchart::Option frmFlowchart::selectedOption() const {
    for (int i = 0; i < static_cast<int>(m_optProd.size()); ++i)
        if (m_optProd[i]->isChecked())
            return static_cast<Option>(i);
    return FormingLoad;
}

void frmFlowchart::fillProducts() {
    const QString text = m_dcbName->currentText();
    m_dcbName->clear();
    try {
        m_dcbName->addItems(ProductRepository().names());
    } catch (const AppError& e) {
        showDatabaseError(e);
    }
    m_dcbName->setEditText(text);
}

void frmFlowchart::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return;
    }
    FormBase::keyPressEvent(event);
}

void frmFlowchart::closeEvent(QCloseEvent* event) {
    m_main->setModuleButtonsEnabled(currentProduct().isOpen());
    FormBase::closeEvent(event);
}

bool frmFlowchart::checkChosen(const QString& text) {
    if (!text.isEmpty())
        return true;
    msg::show(QStringLiteral("Please select a product"), QStringLiteral("Product not selected"),
              msg::Icon::Information);
    m_dcbName->setFocus();
    return false;
}

bool frmFlowchart::ConfirmCloseProduct() {
    WindowRegistry& registry = WindowRegistry::instance();
    QStringList others = registry.loadedNames();
    others.removeAll(windowNames::frmFlowchart);
    if (others.isEmpty())
        return true;
    if (msg::show(QStringLiteral("Close current product ?"), msg::kAppTitle, msg::Icon::Exclamation,
                  msg::Buttons::YesNo) != msg::Answer::Yes)
        return false;
    for (const QString& name : others)
        if (!registry.close(name))
            return false;
    return true;
}

// The product named by the combo's text; explains when it cannot be found.
std::optional<ProductRecord> frmFlowchart::findChosen(const QString& text) {
    std::optional<ProductRecord> product;
    try {
        product = ProductRepository().find(text);
    } catch (const AppError& e) {
        showDatabaseError(e);
        return std::nullopt;
    }
    if (!product)
        msg::show(QStringLiteral("Product does not exist"), QStringLiteral("Error"),
                  msg::Icon::Information);
    return product;
}

// Looks the product up and makes it current. The whole row is read and converted before
// anything changes, so a bad row leaves the previous product current.
bool frmFlowchart::makeCurrent(const QString& text) {
    const auto product = findChosen(text);
    if (!product)
        return false;
    try {
        currentProduct() = toCurrentProduct(*product);
        return true;
    } catch (const AppError& e) {
        showDatabaseError(e);
        return false;
    }
}

void frmFlowchart::cmdOK_Click() {
    const Option option = selectedOption();
    const QString text = m_dcbName->currentText();
    switch (option) {
    case VolumeCalculations:
    case FormingLoad:
    case MidUpset:
        if (!checkChosen(text))
            return;
        if (text != currentProduct().gProdName) {
            if (!ConfirmCloseProduct() || !makeCurrent(text))
                return;
        }
        openModule(option);
        return;
    case EditProduct:
        editProduct(text);
        return;
    case AddProduct:
        addProduct();
        return;
    case DeleteProduct:
        deleteProduct(text);
        return;
    case CloneProduct:
        cloneProduct(text);
        return;
    }
}

// The title bar names the product the module opens for, also when it was current already and
// the toolbar's "menu" has set the title back.
void frmFlowchart::openModule(Option option) {
    const QString module = moduleOf(option);
    m_main->setProductCaption(currentProduct().gProdName);
    closeWindow();
    m_main->showModule(module, option == FormingLoad);
}

// The combo shows the product the dialog has just stored, or else the current product, and has
// the focus again with its text selected, so that typing replaces it.
void frmFlowchart::afterProductDialog(const QString& storedName) {
    fillProducts();
    if (!storedName.isEmpty())
        m_dcbName->setEditText(storedName);
    else if (currentProduct().isOpen())
        m_dcbName->setEditText(currentProduct().gProdName);
    openerFocus::giveTo(m_dcbName);
}

void frmFlowchart::editProduct(const QString& text) {
    if (!checkChosen(text))
        return;
    if (text == currentProduct().gProdName && !ConfirmCloseProduct())
        return;
    const auto product = findChosen(text);
    if (!product)
        return;
    frmAddProd dialog(this);
    dialog.setTag(QStringLiteral("edit"));
    dialog.setProduct(*product);
    const bool stored = modalBoxes::exec(dialog) == QDialog::Accepted;
    // The edited product stays current under its new name and values.
    if (stored && product->name == currentProduct().gProdName) {
        try {
            if (const auto edited = ProductRepository().find(dialog.storedName())) {
                currentProduct() = toCurrentProduct(*edited);
                m_main->setProductCaption(currentProduct().gProdName);
            }
        } catch (const AppError& e) {
            showDatabaseError(e);
        }
    }
    afterProductDialog(dialog.storedName());
}

void frmFlowchart::addProduct() {
    frmAddProd dialog(this);
    dialog.setTag(QStringLiteral("new"));
    modalBoxes::exec(dialog);
    afterProductDialog(dialog.storedName());
}

void frmFlowchart::deleteProduct(const QString& text) {
    if (!checkChosen(text))
        return;
    const auto product = findChosen(text);
    if (!product)
        return;
    if (!msg::confirmLoss(QStringLiteral("Delete product \"%1\" with all its sections and "
                                         "forming operations ?")
                              .arg(product->name),
                          QStringLiteral("Delete Product"), msg::Icon::Exclamation))
        return;
    const bool isCurrent = product->name == currentProduct().gProdName;
    if (isCurrent && !ConfirmCloseProduct())
        return;
    if (!UnsavedChanges::ofAction().written(
            [&] { ProductRepository().remove(product->name); },
            QStringLiteral("the deletion of the product \"%1\"").arg(product->name)))
        return;
    if (isCurrent) {
        currentProduct() = CurrentProduct{};
        m_main->setProductCaption({});
        m_main->setModuleButtonsEnabled(false);
    }
    // As after the product dialog: the current product is shown again, if there still is one.
    m_dcbName->setEditText({});
    afterProductDialog();
}

void frmFlowchart::cloneProduct(const QString& text) {
    if (!checkChosen(text))
        return;
    const auto product = findChosen(text);
    if (!product)
        return;
    const QString title = QStringLiteral("Clone Product");
    const auto answer = msg::input(QStringLiteral("Name of the new product:"), title, QString());
    if (!answer)
        return;
    const QString newName = answer->trimmed();
    if (newName.isEmpty()) {
        msg::show(QStringLiteral("Please enter a name for the new product"), title,
                  msg::Icon::Exclamation);
        return;
    }
    bool taken = false;
    const auto clone = [&] {
        ProductRepository products;
        taken = products.nameTaken(newName);
        if (!taken)
            products.clone(product->name, newName);
    };
    if (!UnsavedChanges::ofAction().written(clone,
                                            QStringLiteral("the new product \"%1\"").arg(newName)))
        return;
    if (taken) {
        msg::show(QStringLiteral("A product named \"%1\" already exists").arg(newName), title,
                  msg::Icon::Exclamation);
        return;
    }
    fillProducts();
    m_dcbName->setEditText(newName);
    openerFocus::giveTo(m_dcbName);
}
