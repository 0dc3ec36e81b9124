#pragma once

#include "platform/ui/WindowOptions.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

// The program's single-instance windows by name. A window is created on first use, brought
// to the front when shown again, and forgotten when it closes. Modules register a factory for
// each of their windows; a door to a window that is not registered stays disabled.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        MdiChild, // inside the main window
        Owned,    // a floating tool window that stays in front of the main window
        TopLevel, // a window of its own, without an owner
    };
    using Options = WindowOptions;
    using Factory = std::function<QWidget*()>;

    static WindowRegistry& instance();

    void setMdiArea(QMdiArea* area);
    void setOwner(QWidget* owner) { m_owner = owner; }
    QWidget* owner() const { return m_owner; }

    void add(const QString& name, Kind kind, Factory factory, Options options = {});
    void remove(const QString& name);
    bool has(const QString& name) const { return m_entries.contains(name); }
    // Every registered window's name, loaded or not.
    QStringList registeredNames() const { return m_entries.keys(); }

    // The loaded window, or nullptr.
    QWidget* loaded(const QString& name) const;
    template <class T> T* loadedAs(const QString& name) const {
        return qobject_cast<T*>(loaded(name));
    }
    QStringList loadedNames() const;

    // Creates the window when it is not loaded (hidden); nullptr when not registered.
    QWidget* load(const QString& name);
    // Loads, shows, raises and activates the window.
    QWidget* show(const QString& name);
    // Closes the window through its own closing handlers; true when it is gone.
    bool close(const QString& name);
    // Forgets a window that has closed itself and waits for its deletion.
    void forget(QWidget* window);

    // Puts a window that is not registered (one of several of its kind) into the main window's
    // MDI area in a ChildFrame: a fixed-border window keeps its size and state, a sizable one
    // starts at its laid-out size (its sizeHint). The frame deletes itself when closed. Without
    // an MDI area the window stays on its own and nullptr is returned. Returns the frame, hidden.
    QMdiSubWindow* addMdiChild(QWidget* window, const Options& options);

    // The widget that is moved and sized as the window (an MDI frame or the window itself).
    QWidget* frameOf(QWidget* window) const;

Q_SIGNALS:
    void windowLoaded(const QString& name);

private:
    struct Entry {
        Kind kind;
        Factory factory;
        Options options;
        QPointer<QWidget> window;
    };
    QHash<QString, Entry> m_entries;
    QPointer<QMdiArea> m_area;
    QPointer<QWidget> m_owner;
};
