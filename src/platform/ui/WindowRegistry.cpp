#include "platform/ui/WindowRegistry.h"

#include "platform/ui/ChildFrame.h"
#include "platform/ui/ModalBoxes.h"
#include "platform/ui/TopLevelWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString& name, Kind kind, Factory factory, Options options) {
    m_entries.insert(name, Entry{kind, std::move(factory), options, {}});
}

void WindowRegistry::remove(const QString& name) {
    m_entries.remove(name);
}

QWidget* WindowRegistry::loaded(const QString& name) const {
    auto it = m_entries.constFind(name);
    return it == m_entries.constEnd() ? nullptr : it->window.data();
}

QStringList WindowRegistry::loadedNames() const {
    QStringList names;
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it)
        if (it->window)
            names << it.key();
    names.sort();
    return names;
}

void WindowRegistry::setMdiArea(QMdiArea* area) {
    m_area = area;
    // A maximised window leaves the windows shown after it as they are: a fixed-border window
    // opens at its own size in front of it.
    if (area)
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
}

QWidget* WindowRegistry::frameOf(QWidget* window) const {
    if (!window)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

QMdiSubWindow* WindowRegistry::addMdiChild(QWidget* w, const Options& options) {
    if (!m_area) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        return nullptr;
    }
    auto* frame = new ChildFrame(w, options);
    m_area->addSubWindow(frame);
    // The form's size plus the frame; for a sizable window its normal size, also when it
    // opens maximised.
    frame->resize(frame->sizeHint());
    frame->hide();
    return frame;
}

QWidget* WindowRegistry::load(const QString& name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end())
        return nullptr;
    if (it->window)
        return it->window;

    QWidget* w = it->factory();
    if (!w)
        return nullptr;
    it->window = w;
    w->setObjectName(name);

    switch (it->kind) {
    case Kind::MdiChild:
        addMdiChild(w, it->options);
        break;
    case Kind::Owned:
        w->setParent(m_owner, Qt::Tool);
        topLevelWindow::setCloseBoxOnly(w, Qt::Tool);
        w->setAttribute(Qt::WA_DeleteOnClose);
        break;
    case Kind::TopLevel:
        // setParent resets the window flags; a window that chose its own frame keeps it.
        w->setParent(nullptr, w->windowFlags() | Qt::Window);
        if (it->options.fixedBorder)
            topLevelWindow::setCloseBoxOnly(w, Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        break;
    }
    if (it->kind != Kind::MdiChild)
        modalBoxes::closeWaitsForBoxes(w);

    Q_EMIT windowLoaded(name);
    return w;
}

QWidget* WindowRegistry::show(const QString& name) {
    QWidget* w = load(name);
    if (!w)
        return nullptr;
    const Entry& e = m_entries[name];
    QWidget* f = frameOf(w);
    if (e.options.maximised && !f->isVisible())
        f->showMaximized();
    else
        f->show();
    // A window brought back to the front comes out of the minimised state too.
    if (f->isMinimized())
        f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
    w->show();
    f->raise();
    f->activateWindow();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f); sub && m_area)
        m_area->setActiveSubWindow(sub);
    return w;
}

bool WindowRegistry::close(const QString& name) {
    QWidget* w = loaded(name);
    if (!w)
        return true;
    QWidget* f = frameOf(w);
    if (!f->close())
        return false;
    // A window closed but not yet deleted counts as gone.
    if (QWidget* still = loaded(name)) {
        still->hide();
        m_entries[name].window = nullptr;
        still->deleteLater();
    }
    return true;
}

void WindowRegistry::forget(QWidget* window) {
    for (Entry& e : m_entries)
        if (e.window == window)
            e.window = nullptr;
}
