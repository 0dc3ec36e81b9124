#pragma once

#include "workbench/core/LibraryRepository.h"

#include <QString>
#include <functional>

// The picture files of the product library, kept in the folder "Library" of the data folder.
// A product names its picture by a plain file name; a name that could point elsewhere is never
// used to open, load or delete a file.
namespace libraryFiles {

inline const QString kFolderName = QStringLiteral("Library");

QString folder();    // <data folder>/Library
bool ensureFolder(); // creates the folder when missing; false when it cannot be made

// True for a plain file name: not empty, and without "..", "/", "\" or NUL.
bool isPlainName(const QString& name);
// The picture's path in the library folder; empty for a name that is not plain.
QString pathOf(const QString& name);

// A chosen file's own name made plain (as product names are for exports); "picture" when
// nothing usable is left.
QString storableName(const QString& fileName);
// `name` when `taken` says it is free, otherwise the first free of "<base>_2.<ext>",
// "<base>_3.<ext>", ...
QString uniqueName(const QString& name, const std::function<bool(const QString&)>& taken);

// Copies a picture into the library folder and records it as the product's picture; returns
// the stored file name. The copy is stored under the file's own name unless another product
// already names a file of that name, then under a new unique name, so that no other product's
// picture is replaced. A file chosen from the library folder itself is recorded without being
// copied onto itself. The product's row is written only after the copy succeeded.
// Throws AppError when the product is gone, the file is not a readable picture, the copy fails
// (any file of that name is then left as it was) or the row cannot be written.
QString attachPicture(LibraryRepository& repository, qint64 productId, const QString& sourcePath);

// Deletes a product and then its picture file, unless another product names the same file.
// A missing file is no error. False when the product no longer exists.
// Throws AppError when the row cannot be deleted; the file is then kept.
bool deleteProduct(LibraryRepository& repository, qint64 productId);

} // namespace libraryFiles
