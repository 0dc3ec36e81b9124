#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class OperationForm;

// The operation forms by operation code. Each form registers itself for its codes; the
// calculation list opens rows only of codes that have a form.
namespace operationForms {

using Factory = std::function<OperationForm*()>;

void registerForm(const QStringList& codes, Factory factory);
void unregisterForm(const QStringList& codes);
bool has(const QString& code);
// A new, hidden form for the code; nullptr when none is registered or the form cannot load.
OperationForm* create(const QString& code);

} // namespace operationForms
