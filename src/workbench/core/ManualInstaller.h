#pragma once

#include <QString>

// The user manual travels inside the program and is copied into the data folder, where the
// Help menu opens it.
namespace manualInstaller {

inline const QString kFileName = QStringLiteral("Tolva_Manual.pdf");
inline const QString kBuiltIn = QStringLiteral(":/manual/Tolva_Manual.pdf");

enum class Result { Unchanged, Copied, Failed };

// Copies `source` to `target` when the target is missing or its bytes differ; the target is
// replaced in one step, so a failure leaves the old file as it was.
Result installFile(const QString& source, const QString& target);

// Installs the built-in manual into the data folder.
Result install();

} // namespace manualInstaller
