#include "forming/ui/frmPressure_Load.h"

#include "forming/core/CalcFormTag.h"
#include "forming/core/CalcTypes.h"
#include "forming/core/LoadPressRepository.h"
#include "forming/ui/OperationForm.h"
#include "forming/ui/OperationForms.h"
#include "platform/core/MessageService.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyRelease.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/TabChain.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

using forming::CalcList;

namespace {

const QString kRefusal =
    QStringLiteral("Close the open calculation window before changing the list.");
const QString kOneAtATime = QStringLiteral(
    "You must close currently open load/pressure calculation window before opening another.");

QString listOf(const QString& product) {
    return QStringLiteral("the calculation list of the product \"%1\"").arg(product);
}

constexpr int kCodeRole = Qt::UserRole;

QTreeWidget* makeList(QWidget* parent, const QString& name, const QStringList& headers,
                      const QString& toolTip) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSortingEnabled(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    list->setToolTip(toolTip);
    return list;
}

// Shows a window in front of the others and makes it the active one; its focus goes where it
// was last (a window opening for the first time puts it on its first tab stop itself).
void bringToFront(QWidget* form) {
    QWidget* frame = WindowRegistry::instance().frameOf(form);
    frame->show();
    frame->raise();
    frame->activateWindow();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else if (!form->isAncestorOf(QApplication::focusWidget()))
        form->setFocus();
}

bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmPressure_Load::frmPressure_Load(QWidget* parent) : FormBase(parent) {
    setWindowTitle(QStringLiteral("Forging Load and Pressure Calculations"));
    setWindowIcon(programIcon());
    setClientSizeTwips(10425, 7035);
    buildControls();
    Load();
}

void frmPressure_Load::buildControls() {
    m_lvSelected = makeList(this, QStringLiteral("lvSelected"),
                            {QStringLiteral("Sr. No."), QStringLiteral("Selected List")},
                            QStringLiteral("Double click on item to open calculation window, "
                                           "Press 'Delete' key to delete item"));
    setTwipsGeometry(m_lvSelected, 360, 360, 4755, 5295);
    m_lvSelected->setColumnWidth(0, twips::toPixels(950));
    m_lvSelected->setColumnWidth(1, twips::toPixels(4755 - 1000));

    m_lvCalcTypes =
        makeList(this, QStringLiteral("lvCalcTypes"), {QStringLiteral("Calculation Types")},
                 QStringLiteral("Double click on item to add to selected list"));
    setTwipsGeometry(m_lvCalcTypes, 5880, 360, 4095, 5295);
    m_lvCalcTypes->setColumnWidth(0, twips::toPixels(4095 - 60));
    for (const forming::CalcType& type : forming::calcTypes()) {
        auto* item = new QTreeWidgetItem(m_lvCalcTypes, {QString::fromLatin1(type.caption)});
        item->setData(0, kCodeRole, QString::fromLatin1(type.code));
    }

    m_cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    setTwipsGeometry(m_cmdExit, 4920, 6300, 1215, 375);

    keyboardFocus::setTabChain({m_lvSelected, m_lvCalcTypes, m_cmdExit});

    m_lvSelected->viewport()->installEventFilter(this);
    // Before the window's own filter, which takes Enter at its press: its release then counts
    // for nothing.
    keyRelease::onRelease(m_lvSelected, [this](int key) { selectedKeyReleased(key); });
    m_lvSelected->installEventFilter(this);
    m_lvCalcTypes->viewport()->installEventFilter(this);
    m_lvCalcTypes->installEventFilter(this);
    connect(m_lvSelected, &QTreeWidget::itemSelectionChanged, this,
            &frmPressure_Load::selectionChanged);
    connect(m_cmdExit, &QPushButton::clicked, this, &FormBase::closeWindow);
}

void frmPressure_Load::Load() {
    // The list belongs to the product that is current now; a later change of product does
    // not move it to another name.
    m_product = currentProduct().gProdName;
    try {
        forming::StoredList stored = forming::LoadPressRepository().list(m_product);
        m_list.load(std::move(stored.rows), stored.renumbered);
    } catch (const AppError& e) {
        // Never write back or open forms from a list that was not read whole.
        m_list.markUnreadable();
        m_lvSelected->setEnabled(false);
        m_lvCalcTypes->setEnabled(false);
        msg::showError(e, QStringLiteral("Load"));
    }
    fillSelected();
    WindowRegistry::instance().close(windowNames::frmFlowchart);
}

void frmPressure_Load::firstActivation() {
    if (m_lvSelected->isEnabled())
        m_lvSelected->setFocus(Qt::TabFocusReason);
}

void frmPressure_Load::fillSelected() {
    const QSignalBlocker block(m_lvSelected);
    m_lvSelected->clear();
    for (int number = 1; number <= m_list.count(); ++number) {
        const QString code = m_list.code(number);
        auto* item =
            new QTreeWidgetItem(m_lvSelected, {QString::number(number), forming::captionOf(code)});
        item->setData(0, kCodeRole, code);
    }
    new QTreeWidgetItem(m_lvSelected, {QString(), QString()}); // the blank row
    if (const std::optional<int> selected = m_list.selected()) {
        QTreeWidgetItem* item = m_lvSelected->topLevelItem(*selected);
        m_lvSelected->setCurrentItem(item);
        m_lvSelected->scrollToItem(item);
    }
}

void frmPressure_Load::selectionChanged() {
    const QList<QTreeWidgetItem*> items = m_lvSelected->selectedItems();
    m_list.select(items.isEmpty()
                      ? std::nullopt
                      : std::optional<int>(m_lvSelected->indexOfTopLevelItem(items.first())));
}

bool frmPressure_Load::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == m_lvCalcTypes->viewport())
            insertType(m_lvCalcTypes->itemAt(pos));
        else if (watched == m_lvSelected->viewport())
            openItem(m_lvSelected->itemAt(pos));
    } else if (watched == m_lvCalcTypes && isEnterKey(event)) {
        // Enter does what a double click on the current row does.
        insertType(m_lvCalcTypes->currentItem());
        return true;
    } else if (watched == m_lvSelected && isEnterKey(event)) {
        openItem(m_lvSelected->currentItem());
        return true;
    }
    return FormBase::eventFilter(watched, event);
}

void frmPressure_Load::refuseChange() {
    msg::show(kRefusal, {}, msg::Icon::Information);
}

void frmPressure_Load::insertType(QTreeWidgetItem* type) {
    if (m_list.counter() > 0) {
        refuseChange();
        return;
    }
    if (!type)
        return;
    if (m_list.insert(type->data(0, kCodeRole).toString()) == CalcList::Outcome::Done)
        fillSelected();
    m_lvSelected->setFocus();
}

void frmPressure_Load::selectedKeyReleased(int key) {
    if (m_list.counter() > 0) {
        refuseChange();
        return;
    }
    if (key != Qt::Key_Delete)
        return;
    if (m_list.deleteSelected() == CalcList::Outcome::Done)
        fillSelected();
}

void frmPressure_Load::openItem(QTreeWidgetItem* item) {
    if (!item)
        return;
    const int position = m_lvSelected->indexOfTopLevelItem(item);
    switch (m_list.requestOpen(position)) {
    case CalcList::Outcome::Done:
        openRow(position + 1);
        return;
    case CalcList::Outcome::FocusOpen:
        if (OperationForm* form = openForm())
            bringToFront(form);
        return;
    case CalcList::Outcome::OtherIsOpen:
        msg::show(kOneAtATime);
        return;
    default:
        return;
    }
}

void frmPressure_Load::openRow(int number) {
    const QString code = m_list.code(number);
    // A row whose operation has no form (yet) opens nothing.
    if (!operationForms::has(code))
        return;
    // The form works on the list in memory, so it opens even when the write failed; the
    // error box has told the user that the list is not stored yet.
    Update_Rec_List();

    OperationForm* form = nullptr;
    try {
        form = operationForms::create(code);
    } catch (const AppError& e) {
        msg::showError(e);
        return;
    }
    if (!form)
        return;
    form->setLoadRow(m_list.row(number));
    form->setTag(forming::CalcFormTag{code, number}.text());
    connect(form, &OperationForm::inputsStored, this, &frmPressure_Load::storeInputs);
    connect(form, &OperationForm::formClosed, this, &frmPressure_Load::Update_Forms);
    // A form that goes away without saying so (it failed while opening) frees its row too.
    // (A widget says it is destroyed before its guarded pointers are cleared.)
    connect(form, &QObject::destroyed, this, [this, number](QObject* gone) {
        if (m_openRow == number && (m_openForm.isNull() || m_openForm.data() == gone)) {
            m_openForm.clear();
            Update_Forms(number);
        }
    });
    m_openForm = form;
    m_openRow = number;
    m_list.formOpened(number);

    // Showing runs the form's first activation, which may place and size the window itself;
    // the list's placement comes after it and wins.
    WindowRegistry::instance().addMdiChild(form, WindowOptions{});
    bringToFront(form);
    form->placeTwips(550, 50);
}

OperationForm* frmPressure_Load::openForm() const {
    // Checked: a form on its way out is no longer an operation form.
    return qobject_cast<OperationForm*>(m_openForm.data());
}

std::optional<forming::LoadRow> frmPressure_Load::listRow(int number) const {
    if (!m_list.isUsable() || number < 1 || number > m_list.count())
        return std::nullopt;
    return m_list.row(number);
}

bool frmPressure_Load::storeDieValues(int number, int firstElement, const QStringList& values) {
    return m_list.storeDieValues(number, firstElement, values);
}

void frmPressure_Load::Update_Forms(int SrNo) {
    m_list.formClosed(SrNo);
}

void frmPressure_Load::storeInputs(int rowNumber, const forming::OperationInputs& inputs) {
    if (rowNumber == m_openRow)
        m_list.storeInputs(rowNumber, inputs);
}

std::optional<WriteFailure> frmPressure_Load::writeList() {
    if (!m_list.hasUnsavedChanges())
        return std::nullopt;
    const forming::LoadPressRepository repository;
    if (auto failure =
            WriteFailure::ofWrite([&] { repository.writeList(m_product, m_list.rows()); },
                                  [&repository] { return repository.isWritable(); }))
        return failure;
    m_list.markSaved();
    m_unsaved.saved();
    return std::nullopt;
}

bool frmPressure_Load::Update_Rec_List() {
    if (!m_list.isUsable())
        return false;
    const std::optional<WriteFailure> failure = writeList();
    if (!failure)
        return true;
    m_unsaved.tell(*failure, listOf(m_product),
                   QStringLiteral("You can go on working with the list; its changes are kept "
                                  "while this window is open."));
    return false;
}

bool frmPressure_Load::discardUnsaved(const WriteFailure& failure) {
    return m_unsaved.confirmDiscard(failure, listOf(m_product),
                                    QStringLiteral("Close the list and discard its changes?"),
                                    windowTitle());
}

bool frmPressure_Load::queryClose() {
    // The open operation form closes first and hands back its inputs; then the list is
    // written. Changes that cannot be written are dropped only when the user says so.
    if (OperationForm* form = openForm(); form && !form->closeWindow())
        return false; // a die window it closes keeps changes it could not store
    if (!m_list.isUsable())
        return true;
    const std::optional<WriteFailure> failure = writeList();
    return !failure || discardUnsaved(*failure);
}
