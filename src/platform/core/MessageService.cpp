#include "platform/core/MessageService.h"

#include "platform/core/Database.h"

namespace msg {

namespace {

// Until a window layer installs its own service, boxes are written to the log and answered
// with the default button (No for questions).
class LogService : public Service {
public:
    Answer show(const Message& m) override {
        qWarning("%s: %s", qPrintable(m.title.isEmpty() ? kAppTitle : m.title), qPrintable(m.text));
        return m.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

LogService g_log;
Service* g_service = &g_log;

} // namespace

std::optional<QString> Service::chooseFile(const FileRequest&) {
    return std::nullopt;
}

Service& service() {
    return *g_service;
}

Service* install(Service* s) {
    Service* previous = g_service == &g_log ? nullptr : g_service;
    g_service = s ? s : &g_log;
    return previous;
}

Answer show(const QString& text, const QString& title, Icon icon, Buttons buttons) {
    return service().show(Message{text, title, icon, buttons});
}

bool confirmLoss(const QString& text, const QString& title, Icon icon) {
    Message question{text, title, icon, Buttons::YesNo};
    question.defaultNo = true;
    return service().show(question) == Answer::Yes;
}

void showError(const AppError& e, const QString& title, Icon icon) {
    // Another program holding the database is no fault to be shown by its number: the user is
    // told what to do.
    if (database::isLocked(e)) {
        show(QStringLiteral("The database is being used by another program, so it could not be "
                            "read just now. Close the other program and try again."),
             title, Icon::Exclamation);
        return;
    }
    show(e.boxText(), title, icon);
}

std::optional<QString> input(const QString& prompt, const QString& title,
                             const QString& defaultText) {
    return service().input(prompt, title, defaultText);
}

std::optional<QString> chooseFile(const FileRequest& request) {
    return service().chooseFile(request);
}

} // namespace msg
