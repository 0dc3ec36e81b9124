#include "workbench/ui/frmLibrary.h"

#include "platform/core/MessageService.h"
#include "platform/core/SystemViewer.h"
#include "platform/core/Twips.h"
#include "platform/core/UnsavedChanges.h"
#include "platform/ui/KeyRelease.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/ModalBoxes.h"
#include "platform/ui/ResourceIcons.h"
#include "workbench/core/LibraryFiles.h"
#include "workbench/core/LibraryRepository.h"
#include "workbench/ui/frmMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The product's row id travels with its list entry.
constexpr int kIdRole = Qt::UserRole;

// Windows metafiles cannot be shown here, so they are not offered.
const QString kImageFilter = QStringLiteral("Image Files (*.bmp *.jpg *.jpeg *.png *.gif *.ico)");

QTreeWidget* makeList(QWidget* parent, const char* name, const QString& header) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setColumnCount(1);
    list->setHeaderLabels({header});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsClickable(false);
    list->header()->setStretchLastSection(false);
    // Right-button events reach the list itself: its pop-up menu opens on the button's release.
    list->setContextMenuPolicy(Qt::PreventContextMenu);
    list->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    return list;
}

qint64 productId(const QTreeWidgetItem* item) {
    return item ? item->data(0, kIdRole).toLongLong() : 0;
}

// Runs a write to the library tables, named by `subject` as UnsavedChanges names changes. True
// when it was done; a name clash is told with `clashText` under `title`, a failure as every
// failed write is; a row that is gone ends quietly.
bool written(const std::function<LibraryRepository::Result()>& write, const QString& subject,
             const QString& clashText = {}, const QString& title = {}) {
    LibraryRepository::Result result = LibraryRepository::Result::NotFound;
    if (!UnsavedChanges::ofAction().written([&] { result = write(); }, subject))
        return false;
    if (result == LibraryRepository::Result::NameTaken)
        msg::show(clashText, title, msg::Icon::Exclamation);
    return result == LibraryRepository::Result::Done;
}

// The name typed into an input box; nullopt when the box was cancelled or left empty.
std::optional<QString> askName(const QString& prompt, const QString& title,
                               const QString& current = {}) {
    std::optional<QString> name = msg::input(prompt, title, current);
    if (name && name->isEmpty())
        return std::nullopt;
    return name;
}

QString categoryClash(const QString& name) {
    return QStringLiteral("The category \"%1\" already exists.").arg(name);
}

QString productClash(const QString& name, const QString& category) {
    return QStringLiteral("The product \"%1\" already exists in the category \"%2\".")
        .arg(name, category);
}

} // namespace

frmLibrary::frmLibrary(frmMain* mainWindow) : m_main(mainWindow) {
    setWindowTitle(QStringLiteral("Product Library"));
    setWindowIcon(programIcon());
    setClientSizeTwips(9840, 7170);

    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("FramePlus1"));
    left->setFrameShape(QFrame::Box);
    left->setFrameShadow(QFrame::Sunken);
    setTwipsGeometry(left, 180, 120, 2775, 6855);

    m_lvCategory = makeList(left, "lvCategory", QStringLiteral("Category"));
    setTwipsGeometry(m_lvCategory, 180, 240, 2355, 3075);
    m_lvProduct = makeList(left, "lvProduct", QStringLiteral("Product"));
    setTwipsGeometry(m_lvProduct, 180, 3540, 2355, 3135);
    for (QTreeWidget* list : {m_lvCategory, m_lvProduct}) {
        list->header()->resizeSection(0, list->width() - twips::toPixels(60));
        list->viewport()->installEventFilter(this);
    }
    m_lvCategory->installEventFilter(this);
    for (QTreeWidget* list : {m_lvCategory, m_lvProduct})
        keyboardFocus::openContextMenuWithKeys(list);
    // Delete hides a category when it goes down and comes up in the list.
    keyRelease::onRelease(m_lvCategory, [this](int key) {
        chooseCurrentAfterArrow(m_lvCategory, key);
        lvCategory_KeyUp(key);
    });
    keyRelease::onRelease(m_lvProduct,
                          [this](int key) { chooseCurrentAfterArrow(m_lvProduct, key); });
    m_lvProduct->installEventFilter(this);
    connect(m_lvCategory, &QTreeWidget::itemSelectionChanged, this,
            &frmLibrary::categorySelectionChanged);
    connect(m_lvProduct, &QTreeWidget::itemSelectionChanged, this,
            &frmLibrary::productSelectionChanged);
    connect(m_lvCategory, &QTreeWidget::itemClicked, this, [this] { itemClicked(m_lvCategory); });
    connect(m_lvProduct, &QTreeWidget::itemClicked, this, [this] { itemClicked(m_lvProduct); });

    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("FramePlus2"));
    right->setFrameShape(QFrame::Box);
    right->setFrameShadow(QFrame::Sunken);
    setTwipsGeometry(right, 3180, 120, 6495, 6855);

    m_Image1 = new QLabel(right);
    m_Image1->setObjectName(QStringLiteral("Image1"));
    m_Image1->setFrameShape(QFrame::Box);
    m_Image1->setFrameShadow(QFrame::Plain);
    m_Image1->setLineWidth(1);
    m_Image1->setScaledContents(true);
    m_Image1->setToolTip(QStringLiteral("Double Click Image to open in default viewer"));
    setTwipsGeometry(m_Image1, 240, 240, 6000, 6000);
    // A tab stop: Enter or Space opens the picture as a click does.
    m_Image1->setFocusPolicy(Qt::TabFocus);
    m_Image1->installEventFilter(this);

    m_butBrowse = new QPushButton(QStringLiteral("&Browse"), right);
    m_butBrowse->setObjectName(QStringLiteral("butBrowse"));
    setTwipsGeometry(m_butBrowse, 2040, 6360, 1215, 375);
    m_butBrowse->setEnabled(false);
    connect(m_butBrowse, &QPushButton::clicked, this, &frmLibrary::butBrowse_Click);

    auto* butExit = new QPushButton(QStringLiteral("E&xit"), right);
    butExit->setObjectName(QStringLiteral("butExit"));
    setTwipsGeometry(butExit, 3480, 6360, 1215, 375);
    connect(butExit, &QPushButton::clicked, this, &frmLibrary::butExit_Click);

    loadCategories();
    if (!libraryFiles::ensureFolder())
        msg::show(QStringLiteral("The picture folder \"%1\" cannot be created.")
                      .arg(QDir::toNativeSeparators(libraryFiles::folder())),
                  QStringLiteral("Product Library"), msg::Icon::Exclamation);
    setInitialFocus(m_lvCategory);
}

void frmLibrary::loadCategories() {
    QStringList names;
    try {
        names = LibraryRepository().categories();
    } catch (const AppError& e) {
        msg::showError(e);
        return;
    }
    for (const QString& name : names)
        m_lvCategory->addTopLevelItem(new QTreeWidgetItem(QStringList{name}));
    // The first category is chosen, and its products are listed.
    if (m_lvCategory->topLevelItemCount() > 0)
        selectOnly(m_lvCategory, m_lvCategory->topLevelItem(0));
}

void frmLibrary::FillProducts(const QString& category) {
    const QSignalBlocker block(m_lvProduct);
    m_lvProduct->clear();
    QList<LibraryProduct> rows;
    try {
        rows = LibraryRepository().products(category);
    } catch (const AppError& e) {
        msg::showError(e);
        return;
    }
    for (const LibraryProduct& p : rows) {
        auto* item = new QTreeWidgetItem(QStringList{p.product});
        item->setData(0, kIdRole, p.id);
        m_lvProduct->addTopLevelItem(item);
    }
}

QTreeWidgetItem* frmLibrary::selectedItem(const QTreeWidget* list) const {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? nullptr : items.front();
}

// Makes `item` the list's only selected entry (nullptr: none), running the selection handlers.
void frmLibrary::selectOnly(QTreeWidget* list, QTreeWidgetItem* item) {
    if (!item) {
        list->setCurrentItem(nullptr);
        list->clearSelection();
        return;
    }
    list->setCurrentItem(item);
    item->setSelected(true);
}

void frmLibrary::categorySelectionChanged() {
    m_selectionChangedByPress = true;
    clearPicture();
    m_butBrowse->setEnabled(false);
    if (QTreeWidgetItem* item = selectedItem(m_lvCategory)) {
        FillProducts(item->text(0));
    } else {
        const QSignalBlocker block(m_lvProduct);
        m_lvProduct->clear();
    }
}

void frmLibrary::productSelectionChanged() {
    m_selectionChangedByPress = true;
    showProduct(selectedItem(m_lvProduct));
}

// A click on the entry that is already selected lists its products, or shows its picture,
// again (the files may have changed meanwhile).
void frmLibrary::itemClicked(QTreeWidget* list) {
    if (m_selectionChangedByPress)
        return;
    if (list == m_lvCategory)
        categorySelectionChanged();
    else
        productSelectionChanged();
}

void frmLibrary::showProduct(QTreeWidgetItem* item) {
    clearPicture();
    m_butBrowse->setEnabled(false);
    if (!item)
        return;
    std::optional<LibraryProduct> p;
    try {
        p = LibraryRepository().product(productId(item));
    } catch (const AppError&) {
        return; // the picture stays empty
    }
    if (!p)
        return;
    m_butBrowse->setEnabled(true);
    showPicture(p->image);
}

void frmLibrary::clearPicture() {
    m_Image1->clear();
}

// A picture that is missing or cannot be read leaves the picture empty.
void frmLibrary::showPicture(const QString& image) {
    const QString path = libraryFiles::pathOf(image);
    QPixmap picture;
    if (path.isEmpty() || !picture.load(path)) {
        clearPicture();
        return;
    }
    m_Image1->setPixmap(picture);
}

QTreeWidgetItem* frmLibrary::rightClicked(const QTreeWidget* list) const {
    if (!m_rightClicked.isValid() || m_rightClicked.model() != list->model())
        return nullptr;
    return list->topLevelItem(m_rightClicked.row());
}

void frmLibrary::setMenuItem(const char* name, bool enabled) {
    if (auto* item = m_main->findChild<QAction*>(QString::fromLatin1(name)))
        item->setEnabled(enabled);
}

bool frmLibrary::eventFilter(QObject* watched, QEvent* event) {
    const bool onCategories = watched == m_lvCategory->viewport();
    const bool onProducts = watched == m_lvProduct->viewport();
    if (onCategories || onProducts) {
        // Set for the mouse events, the only ones read below.
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (mouse->button() == Qt::LeftButton)
                m_selectionChangedByPress = false;
            if (mouse->button() != Qt::RightButton)
                break;
            // A right-click chooses the entry under the mouse, so that the highlighted entry is
            // the one its menu acts on; on the empty part of a list the choice stays.
            selectAt(onCategories ? m_lvCategory : m_lvProduct, mouse->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (mouse->button() != Qt::RightButton)
                break;
            if (onCategories)
                lvCategory_MouseUp(mouse->position().toPoint());
            else
                lvProduct_MouseUp(mouse->position().toPoint());
            return true;
        default:
            break;
        }
    } else if ((watched == m_lvCategory || watched == m_lvProduct) &&
               event->type() == QEvent::ContextMenu &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        // Seen before the list's policy drops the event.
        openMenuFromKeyboard(static_cast<QTreeWidget*>(watched));
        return true;
    } else if (watched == m_Image1 && event->type() == QEvent::KeyPress) {
        // Enter, the keypad's Enter or Space, as a click.
        if (keyboardFocus::isPlainKey(*static_cast<QKeyEvent*>(event),
                                      {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})) {
            Image1_Click();
            return true;
        }
    } else if (watched == m_Image1 &&
               (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        showPictureFocus(event->type() == QEvent::FocusIn);
    } else if (watched == m_Image1) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The double click's first click has opened the picture already.
            m_imageDoubleClicked = true;
            return true;
        }
        auto* mouse = event->type() == QEvent::MouseButtonRelease ? static_cast<QMouseEvent*>(event)
                                                                  : nullptr;
        if (mouse && mouse->button() == Qt::LeftButton) {
            if (m_imageDoubleClicked)
                m_imageDoubleClicked = false;
            else if (m_Image1->rect().contains(mouse->position().toPoint()))
                Image1_Click();
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

// The Menu key and Shift+F10 open a list's menu as a right-click on its chosen entry would.
void frmLibrary::openMenuFromKeyboard(QTreeWidget* list) {
    QTreeWidgetItem* item = selectedItem(list);
    if (!item)
        item = list->currentItem();
    const QPoint at = item ? list->visualItemRect(item).center() : QPoint(4, 4);
    if (list == m_lvCategory)
        lvCategory_MouseUp(at);
    else
        lvProduct_MouseUp(at);
}

void frmLibrary::selectAt(QTreeWidget* list, const QPoint& pos) {
    QTreeWidgetItem* item = list->itemAt(pos);
    if (item && !item->isSelected())
        selectOnly(list, item);
}

void frmLibrary::lvCategory_MouseUp(const QPoint& pos) {
    m_rightClicked = m_lvCategory->indexAt(pos);
    const bool hit = m_rightClicked.isValid();
    setMenuItem("mnuCatAdd", true);
    setMenuItem("mnuCatRename", hit);
    setMenuItem("mnuCatDel", hit);
    modalBoxes::exec(*m_main->mnuCat(), m_lvCategory->viewport()->mapToGlobal(pos));
}

void frmLibrary::lvProduct_MouseUp(const QPoint& pos) {
    m_rightClicked = m_lvProduct->indexAt(pos);
    const bool hit = m_rightClicked.isValid();
    setMenuItem("mnuProdRename", hit);
    setMenuItem("mnuProdDel", hit);
    setMenuItem("mnuProdAdd", selectedItem(m_lvCategory) != nullptr);
    modalBoxes::exec(*m_main->mnuProd(), m_lvProduct->viewport()->mapToGlobal(pos));
}

// Delete hides the selected category until the window opens again; the tables keep it.
// A list gives its first entry the cursor, unselected, when it takes the focus; an arrow key
// that cannot move the cursor (a list of one entry, the cursor on its last entry) then chooses
// that entry, as a move would.
void frmLibrary::chooseCurrentAfterArrow(QTreeWidget* list, int key) {
    static constexpr int kMoves[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                     Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    if (std::find(std::begin(kMoves), std::end(kMoves), key) == std::end(kMoves))
        return;
    if (QTreeWidgetItem* current = list->currentItem(); current && !selectedItem(list))
        selectOnly(list, current);
}

void frmLibrary::lvCategory_KeyUp(int key) {
    if (key != Qt::Key_Delete)
        return;
    QTreeWidgetItem* item = selectedItem(m_lvCategory);
    if (!item)
        return;
    selectOnly(m_lvCategory, nullptr);
    delete item;
}

void frmLibrary::CatAdd() {
    const QString title = QStringLiteral("New Category");
    const std::optional<QString> name = askName(QStringLiteral("Enter new category name: "), title);
    if (!name)
        return;
    if (!written([&] { return LibraryRepository().addCategory(*name); },
                 QStringLiteral("the new category \"%1\"").arg(*name), categoryClash(*name), title))
        return;
    auto* item = new QTreeWidgetItem(QStringList{*name});
    m_lvCategory->addTopLevelItem(item);
    selectOnly(m_lvCategory, item);
    m_lvCategory->setFocus();
}

void frmLibrary::CatRename() {
    QTreeWidgetItem* item = rightClicked(m_lvCategory);
    if (!item)
        return;
    const QString title = QStringLiteral("Rename Category");
    const QString oldName = item->text(0);
    const std::optional<QString> name = askName(QStringLiteral("New Name: "), title, oldName);
    if (!name)
        return;
    if (!written([&] { return LibraryRepository().renameCategory(oldName, *name); },
                 QStringLiteral("the new name \"%1\" of the category \"%2\"").arg(*name, oldName),
                 categoryClash(*name), title))
        return;
    item->setText(0, *name);
    // The renamed category is chosen, and its products are listed under the new name.
    if (selectedItem(m_lvCategory) == item)
        categorySelectionChanged();
    else
        selectOnly(m_lvCategory, item);
}

void frmLibrary::CatDel() {
    QTreeWidgetItem* item = rightClicked(m_lvCategory);
    if (!item)
        return;
    const QString name = item->text(0);
    if (!written([&] { return LibraryRepository().removeCategory(name); },
                 QStringLiteral("the deletion of the category \"%1\"").arg(name)))
        return;
    selectOnly(m_lvCategory, nullptr);
    delete item;
}

void frmLibrary::ProdAdd() {
    QTreeWidgetItem* category = selectedItem(m_lvCategory);
    if (!category)
        return;
    const QString title = QStringLiteral("New Product");
    const std::optional<QString> name = askName(QStringLiteral("Enter new product name: "), title);
    if (!name)
        return;
    qint64 id = 0;
    if (!written([&] { return LibraryRepository().addProduct(category->text(0), *name, &id); },
                 QStringLiteral("the new product \"%1\"").arg(*name),
                 productClash(*name, category->text(0)), title))
        return;
    auto* item = new QTreeWidgetItem(QStringList{*name});
    item->setData(0, kIdRole, id);
    m_lvProduct->addTopLevelItem(item);
    selectOnly(m_lvProduct, item);
    m_lvProduct->setFocus();
}

void frmLibrary::ProdRename() {
    QTreeWidgetItem* item = rightClicked(m_lvProduct);
    if (!item)
        return;
    const QString title = QStringLiteral("Rename Product");
    const std::optional<QString> name = askName(QStringLiteral("New Name: "), title, item->text(0));
    if (!name)
        return;
    const QTreeWidgetItem* category = selectedItem(m_lvCategory);
    if (!written(
            [&] { return LibraryRepository().renameProduct(productId(item), *name); },
            QStringLiteral("the new name \"%1\" of the product \"%2\"").arg(*name, item->text(0)),
            productClash(*name, category ? category->text(0) : QString()), title))
        return;
    item->setText(0, *name);
}

void frmLibrary::ProdDel() {
    QTreeWidgetItem* item = rightClicked(m_lvProduct);
    if (!item)
        return;
    if (!written(
            [&] {
                LibraryRepository repository;
                return libraryFiles::deleteProduct(repository, productId(item))
                           ? LibraryRepository::Result::Done
                           : LibraryRepository::Result::NotFound;
            },
            QStringLiteral("the deletion of the product \"%1\"").arg(item->text(0))))
        return;
    selectOnly(m_lvProduct, nullptr);
    delete item;
    clearPicture();
    m_butBrowse->setEnabled(false);
}

void frmLibrary::butBrowse_Click() {
    QTreeWidgetItem* item = selectedItem(m_lvProduct);
    if (!item)
        return;
    msg::FileRequest request;
    request.title = QStringLiteral("Select Image");
    request.directory = m_browseFolder;
    request.filter = kImageFilter;
    const auto chosen = msg::chooseFile(request);
    if (!chosen || chosen->isEmpty())
        return;
    const QString path = *chosen;
    m_browseFolder = QFileInfo(path).absolutePath();
    QString stored;
    if (!written(
            [&] {
                LibraryRepository repository;
                stored = libraryFiles::attachPicture(repository, productId(item), path);
                return LibraryRepository::Result::Done;
            },
            QStringLiteral("the picture of the product \"%1\"").arg(item->text(0))))
        return;
    showPicture(stored);
}

// The picture's border shows the focus: wider, in the highlight colour.
void frmLibrary::showPictureFocus(bool focused) {
    QPalette palette = m_Image1->palette();
    palette.setColor(QPalette::WindowText, focused ? palette.color(QPalette::Highlight)
                                                   : this->palette().color(QPalette::WindowText));
    m_Image1->setPalette(palette);
    m_Image1->setLineWidth(focused ? 2 : 1);
}

void frmLibrary::Image1_Click() {
    const qint64 id = productId(selectedItem(m_lvProduct));
    if (id == 0)
        return;
    try {
        const std::optional<LibraryProduct> p = LibraryRepository().product(id);
        if (!p || p->image.isEmpty())
            return;
        const QString path = libraryFiles::pathOf(p->image);
        // A picture file that has gone shows nothing already: only a missing viewer is said.
        if (!path.isEmpty() && systemViewer::tryOpen(path) == systemViewer::Result::NoViewer)
            msg::show(QStringLiteral("No picture viewer was found to open the picture (%1). "
                                     "Install a picture viewer such as Eye of GNOME or "
                                     "Ristretto.")
                          .arg(QDir::toNativeSeparators(path)),
                      windowTitle(), msg::Icon::Information);
    } catch (const AppError&) {
        // Opening the picture is a convenience: a failure leaves everything as it was.
    }
}
