#pragma once

#include "platform/core/AppError.h"

#include <QString>
#include <optional>

class QWidget;

// Message boxes and input boxes go through this interface, so that tests can answer them.
// A box given no title of its own carries the program's title, "Tolvaster".
namespace msg {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, YesNo, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
    QString text;
    QString title; // empty: the program's title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // For a question whose Yes loses work: No is the button that Enter presses.
    bool defaultNo = false;
};

inline const QString kAppTitle = QStringLiteral("Tolvaster");

// A file dialog: choosing a file to open, or a name to save under.
struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString directory;        // where the dialog opens (may name a suggested file)
    QString filter;           // e.g. "PDF files (*.pdf)"
    QWidget* owner = nullptr; // the window the dialog stays above; none: the active window
};

class Service {
public:
    virtual ~Service() = default;
    virtual Answer show(const Message& m) = 0;
    // Returns nullopt when the box was cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    // Returns nullopt when the dialog was cancelled.
    virtual std::optional<QString> chooseFile(const FileRequest& request);
};

Service& service();
// Installs a service and returns the one it replaces (nullptr for the built-in one).
Service* install(Service* s);

// Shorthands.
Answer show(const QString& text, const QString& title = {}, Icon icon = Icon::None,
            Buttons buttons = Buttons::Ok);
// A Yes/No question whose Yes deletes or discards something: No is the default button, so
// that Enter keeps what there is. True only for Yes.
bool confirmLoss(const QString& text, const QString& title = {}, Icon icon = Icon::None);
inline Answer inform(const QString& text, const QString& title = {}) {
    return show(text, title, Icon::Information);
}
// The "Error: <number>" + line break + description box.
void showError(const AppError& e, const QString& title = {}, Icon icon = Icon::Critical);
std::optional<QString> input(const QString& prompt, const QString& title,
                             const QString& defaultText = {});
std::optional<QString> chooseFile(const FileRequest& request);

} // namespace msg
