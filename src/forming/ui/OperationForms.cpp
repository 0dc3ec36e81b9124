#include "forming/ui/OperationForms.h"

#include "forming/ui/OperationForm.h"

#include <QHash>

namespace operationForms {

namespace {

QHash<QString, Factory>& factories() {
    static QHash<QString, Factory> byCode;
    return byCode;
}

} // namespace

void registerForm(const QStringList& codes, Factory factory) {
    for (const QString& code : codes)
        factories().insert(code, factory);
}

void unregisterForm(const QStringList& codes) {
    for (const QString& code : codes)
        factories().remove(code);
}

bool has(const QString& code) {
    return factories().contains(code);
}

OperationForm* create(const QString& code) {
    const auto it = factories().constFind(code);
    if (it == factories().constEnd() || !*it)
        return nullptr;
    return (*it)();
}

} // namespace operationForms
