#include "workbench/ui/frmMain.h"

#include "platform/core/AppSettings.h"
#include "platform/core/DataFolder.h"
#include "platform/core/MessageService.h"
#include "platform/core/SystemViewer.h"
#include "platform/core/Twips.h"
#include "platform/ui/MdiCascade.h"
#include "platform/ui/ModalBoxes.h"
#include "platform/ui/ResourceIcons.h"
#include "platform/ui/WindowNames.h"
#include "platform/ui/WindowRegistry.h"
#include "workbench/core/CurrentProduct.h"
#include "workbench/core/MainDatabase.h"
#include "workbench/ui/ExternalPrograms.h"
#include "workbench/ui/LibraryProcedures.h"
#include "workbench/ui/frmAbout.h"
#include "workbench/ui/frmFlowchart.h"
#include "workbench/ui/frmMaterial.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

struct ToolbarButton {
    const char* caption;
    const char* key;
    const char* image;
    QKeyCombination shortcut;
};

// Captions as the designers know them, blanks included. The shortcuts are free in every window:
// no control takes Ctrl+Shift with these letters, nor Ctrl+Q.
constexpr ToolbarButton kButtons[] = {
    {"     Menu    ", "menu", "menu", Qt::CTRL | Qt::SHIFT | Qt::Key_M},
    {"Volume", "volume", "volume", Qt::CTRL | Qt::SHIFT | Qt::Key_V},
    {" Load/Pressure ", "load_press", "load", Qt::CTRL | Qt::SHIFT | Qt::Key_P},
    {"Library", "library", "library", Qt::CTRL | Qt::SHIFT | Qt::Key_L},
    {"Design Factors", "accuracy", "design", Qt::CTRL | Qt::SHIFT | Qt::Key_D},
    {"Tool Design", "tool", "volume1", Qt::CTRL | Qt::SHIFT | Qt::Key_T},
    {"Calculator", "calculator", "calculator", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
    {"Exit", "exit", "exit", Qt::CTRL | Qt::Key_Q},
};

QIcon resourceIcon(const QString& key) {
    return sharedIcon(QStringLiteral(":/icons/%1.svg").arg(key));
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(msg::kAppTitle);
    setWindowIcon(resourceIcon(QStringLiteral("101")));

    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_area);

    WindowRegistry& registry = WindowRegistry::instance();
    registry.setMdiArea(m_area);
    registry.setOwner(this);
    registry.add(windowNames::frmFlowchart, WindowRegistry::Kind::MdiChild,
                 [this] { return new frmFlowchart(this); });
    registry.add(windowNames::frmMaterial, WindowRegistry::Kind::MdiChild,
                 [] { return new frmMaterial(); });

    buildMenus();
    buildToolbar();
    buildChildKeys();
    restoreGeometryFromSettings();
    showFlowchart();
}

frmMain::~frmMain() {
    WindowRegistry& registry = WindowRegistry::instance();
    registry.remove(windowNames::frmFlowchart);
    registry.remove(windowNames::frmMaterial);
}

QAction* frmMain::toolbarButton(const QString& key) const {
    return m_toolbar->findChild<QAction*>(key);
}

void frmMain::buildMenus() {
    const WindowRegistry& registry = WindowRegistry::instance();
    auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addItem(file, "mnuMenu", QStringLiteral("&Menu")), &QAction::triggered, this,
            [this] { showFlowchart(); });
    QAction* library = addItem(file, "mnuLibrary", QStringLiteral("&Library"));
    library->setEnabled(registry.has(windowNames::frmLibrary));
    connect(library, &QAction::triggered, this, [this] { showModule(windowNames::frmLibrary); });
    connect(addItem(file, "mnuMaterial", QStringLiteral("Ma&terial")), &QAction::triggered, this,
            [this] { showModule(windowNames::frmMaterial); });
    connect(addItem(file, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, this,
            &QWidget::close);

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("mnuWindow"));
    connect(addItem(window, "mnuWindowCascade", QStringLiteral("&Cascade")), &QAction::triggered,
            this, [this] { cascadeMdiWindows(m_area); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp1"));
    connect(addItem(help, "mnuHelp", QStringLiteral("&Help")), &QAction::triggered, this,
            &frmMain::openManual);
    connect(addItem(help, "mnuAbout", QStringLiteral("&About")), &QAction::triggered, this, [this] {
        frmAbout about(this);
        modalBoxes::exec(about);
    });

    // The library's context menus: never on the menu bar.
    m_mnuCat = new QMenu(QStringLiteral("Cat"), this);
    m_mnuCat->setObjectName(QStringLiteral("mnuCat"));
    connect(addItem(m_mnuCat, "mnuCatAdd", QStringLiteral("&Add")), &QAction::triggered, this,
            [this] { callLibrary(&LibraryProcedures::CatAdd); });
    connect(addItem(m_mnuCat, "mnuCatRename", QStringLiteral("&Rename")), &QAction::triggered, this,
            [this] { callLibrary(&LibraryProcedures::CatRename); });
    connect(addItem(m_mnuCat, "mnuCatDel", QStringLiteral("&Delete")), &QAction::triggered, this,
            [this] {
                if (msg::confirmLoss(QStringLiteral("Delete category with all products ?"),
                                     QStringLiteral("Confirm category deletion")))
                    callLibrary(&LibraryProcedures::CatDel);
            });
    m_mnuProd = new QMenu(QStringLiteral("Prod"), this);
    m_mnuProd->setObjectName(QStringLiteral("mnuProd"));
    connect(addItem(m_mnuProd, "mnuProdAdd", QStringLiteral("&Add")), &QAction::triggered, this,
            [this] { callLibrary(&LibraryProcedures::ProdAdd); });
    connect(addItem(m_mnuProd, "mnuProdRename", QStringLiteral("&Rename")), &QAction::triggered,
            this, [this] { callLibrary(&LibraryProcedures::ProdRename); });
    connect(addItem(m_mnuProd, "mnuProdDel", QStringLiteral("&Delete")), &QAction::triggered, this,
            [this] { callLibrary(&LibraryProcedures::ProdDel); });
}

void frmMain::buildChildKeys() {
    // Ctrl+F4 closes the active child window, whether or not a control in it has the focus;
    // Ctrl+F6 and Ctrl+Shift+F6 go to the next and the previous child, also from a grid that
    // keeps Ctrl+Tab for leaving it.
    auto addKey = [this](const char* name, QKeyCombination key, auto action) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, action);
        addAction(a);
    };
    addKey("closeChild", Qt::CTRL | Qt::Key_F4, [this] {
        if (QMdiSubWindow* child = m_area->activeSubWindow())
            child->close();
    });
    addKey("nextChild", Qt::CTRL | Qt::Key_F6, [this] { m_area->activateNextSubWindow(); });
    addKey("previousChild", Qt::CTRL | Qt::SHIFT | Qt::Key_F6,
           [this] { m_area->activatePreviousSubWindow(); });
    // F10 opens the first menu of the menu bar, as on the desktops around the program.
    addKey("openMenuBar", QKeyCombination(Qt::Key_F10), [this] {
        if (!menuBar()->actions().isEmpty())
            menuBar()->setActiveAction(menuBar()->actions().constFirst());
    });
}

void frmMain::buildToolbar() {
    const WindowRegistry& registry = WindowRegistry::instance();
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("tbMyToolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(32, 32));
    for (const ToolbarButton& b : kButtons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* a = m_toolbar->addAction(resourceIcon(QString::fromLatin1(b.image)),
                                          QString::fromLatin1(b.caption));
        a->setObjectName(key);
        // A tool button shows the icon text, which by default is the text without its
        // surrounding blanks.
        a->setIconText(QString::fromLatin1(b.caption));
        // The key belongs to the main window as well as to the toolbar, so that it works
        // whatever the toolbar shows.
        a->setShortcut(b.shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        a->setToolTip(QStringLiteral("%1 (%2)").arg(
            QString::fromLatin1(b.caption).trimmed(),
            QKeySequence(b.shortcut).toString(QKeySequence::NativeText)));
        connect(a, &QAction::triggered, this, [this, key] { toolbarClicked(key); });
    }
    toolbarButton(QStringLiteral("library"))->setEnabled(registry.has(windowNames::frmLibrary));
    toolbarButton(QStringLiteral("accuracy"))->setEnabled(registry.has(windowNames::frmLimits));
    toolbarButton(QStringLiteral("tool"))
        ->setEnabled(registry.has(windowNames::frmColdForgingToolsMenu));
    setModuleButtonsEnabled(currentProduct().isOpen());
}

QMenu* frmMain::createPopupMenu() {
    // The toolbar and the menu bar are always shown: their band offers nothing to hide.
    return nullptr;
}

void frmMain::setModuleButtonsEnabled(bool productOpen) {
    const WindowRegistry& registry = WindowRegistry::instance();
    toolbarButton(QStringLiteral("volume"))
        ->setEnabled(productOpen && registry.has(windowNames::frmVolume));
    toolbarButton(QStringLiteral("load_press"))
        ->setEnabled(productOpen && registry.has(windowNames::frmPressure_Load));
}

void frmMain::setProductCaption(const QString& productName) {
    setWindowTitle(productName.isEmpty() ? msg::kAppTitle
                                         : msg::kAppTitle + QStringLiteral(" - ") + productName);
}

frmFlowchart* frmMain::showFlowchart() {
    auto* w =
        qobject_cast<frmFlowchart*>(WindowRegistry::instance().show(windowNames::frmFlowchart));
    if (w)
        w->placeTwips(0, 0, 4320, 7095);
    return w;
}

void frmMain::showModule(const QString& name, bool placeAt50) {
    QWidget* w = WindowRegistry::instance().show(name);
    if (!w)
        return;
    if (placeAt50) {
        QWidget* frame = WindowRegistry::instance().frameOf(w);
        frame->move(twips::toPixels(50), twips::toPixels(50));
    }
    // A window that put the focus on one of its controls keeps it there.
    if (!w->isAncestorOf(QApplication::focusWidget()))
        w->setFocus();
}

void frmMain::toolbarClicked(const QString& key) {
    if (key == QLatin1String("menu")) {
        setProductCaption({});
        showFlowchart();
    } else if (key == QLatin1String("volume")) {
        showModule(windowNames::frmVolume);
    } else if (key == QLatin1String("load_press")) {
        showModule(windowNames::frmPressure_Load, true);
    } else if (key == QLatin1String("library")) {
        showModule(windowNames::frmLibrary);
    } else if (key == QLatin1String("accuracy")) {
        showModule(windowNames::frmLimits);
    } else if (key == QLatin1String("tool")) {
        showModule(windowNames::frmColdForgingToolsMenu);
    } else if (key == QLatin1String("calculator")) {
        startCalculator();
    } else if (key == QLatin1String("exit")) {
        close();
    }
}

void frmMain::callLibrary(void (LibraryProcedures::*procedure)()) {
    if (auto* library = dynamic_cast<LibraryProcedures*>(
            WindowRegistry::instance().loaded(windowNames::frmLibrary)))
        (library->*procedure)();
}

void frmMain::openManual() {
    const QString path = dataFolder::filePath(QStringLiteral("Tolva_Manual.pdf"));
    switch (systemViewer::tryOpen(path)) {
    case systemViewer::Result::Opened:
        break;
    case systemViewer::Result::Missing:
        msg::show(QStringLiteral("Sorry could not find help document."), QStringLiteral("Help"),
                  msg::Icon::Information);
        break;
    case systemViewer::Result::NoViewer:
        msg::show(QStringLiteral("No PDF viewer was found to open the manual (%1). Install a "
                                 "PDF viewer such as Evince or Okular.")
                      .arg(QDir::toNativeSeparators(path)),
                  QStringLiteral("Help"), msg::Icon::Information);
        break;
    }
}

void frmMain::startCalculator() {
    const QString program = externalPrograms::findFirst(externalPrograms::kCalculators);
    if (program.isEmpty()) {
        msg::show(QStringLiteral("No desktop calculator is installed. Install one of these "
                                 "programs: %1.")
                      .arg(externalPrograms::kCalculators.join(QStringLiteral(", "))),
                  QStringLiteral("Calculator"), msg::Icon::Information);
        return;
    }
    if (!externalPrograms::start(program))
        msg::show(QStringLiteral("The calculator \"%1\" could not be started.").arg(program),
                  QStringLiteral("Calculator"), msg::Icon::Exclamation);
}

void frmMain::restoreGeometryFromSettings() {
    using K = AppSettings::Key;
    const QRect r =
        twips::toPixels(AppSettings::read(K::MainLeft), AppSettings::read(K::MainTop),
                        AppSettings::read(K::MainWidth), AppSettings::read(K::MainHeight));
    // A stored size too small to use is taken at a workable minimum.
    setGeometry(keptOnScreen(QRect(r.topLeft(), r.size().expandedTo(QSize(200, 150)))));
}

void frmMain::saveGeometryToSettings() {
    using K = AppSettings::Key;
    if (isMinimized())
        return;
    const QRect r = geometry();
    AppSettings::save(K::MainLeft, static_cast<float>(twips::fromPixels(r.left())));
    AppSettings::save(K::MainTop, static_cast<float>(twips::fromPixels(r.top())));
    AppSettings::save(K::MainWidth, static_cast<float>(twips::fromPixels(r.width())));
    AppSettings::save(K::MainHeight, static_cast<float>(twips::fromPixels(r.height())));
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Child and floating windows close first, each through its own closing handlers; one that
    // refuses (work it could not store) keeps the program open.
    WindowRegistry& registry = WindowRegistry::instance();
    for (const QString& name : registry.loadedNames()) {
        if (!registry.close(name)) {
            event->ignore();
            return;
        }
    }
    saveGeometryToSettings();
    event->accept();
}
