#include "workbench/core/LibraryFiles.h"

#include "platform/core/DataFolder.h"
#include "platform/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace libraryFiles {

namespace {

AppError fileError(const QString& text) {
    return {AppError::FileError, text};
}

bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The copy is put in place only when it is complete, so that a failed copy leaves any file of
// that name as it was.
void copyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw fileError(QStringLiteral("The picture \"%1\" cannot be read: %2")
                            .arg(QDir::toNativeSeparators(source), in.errorString()));
    const QByteArray picture = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw fileError(QStringLiteral("The picture \"%1\" cannot be read: %2")
                            .arg(QDir::toNativeSeparators(source), in.errorString()));
    if (const std::optional<wholeFile::Failure> failure = wholeFile::write(target, picture))
        throw fileError(wholeFile::failureText(target, *failure));
}

} // namespace

QString folder() {
    return QDir(dataFolder::path()).filePath(kFolderName);
}

bool ensureFolder() {
    const QString path = folder();
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1String("..")) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && name != QLatin1String(".");
}

QString pathOf(const QString& name) {
    return isPlainName(name) ? QDir(folder()).filePath(name) : QString();
}

QString storableName(const QString& fileName) {
    const QString name = dataFolder::fileNameFor(fileName);
    return name.isEmpty() ? QStringLiteral("picture") : name;
}

QString uniqueName(const QString& name, const std::function<bool(const QString&)>& taken) {
    if (!taken(name))
        return name;
    const QFileInfo info(name);
    const QString base = info.completeBaseName().isEmpty() ? name : info.completeBaseName();
    const QString suffix = info.completeBaseName().isEmpty() || info.suffix().isEmpty()
                               ? QString()
                               : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1_%2%3").arg(base).arg(n).arg(suffix);
        if (!taken(candidate))
            return candidate;
    }
}

QString attachPicture(LibraryRepository& repository, qint64 productId, const QString& sourcePath) {
    if (!repository.product(productId))
        throw fileError(QStringLiteral("The product no longer exists."));
    const QFileInfo source(sourcePath);
    if (!source.isFile())
        throw fileError(QStringLiteral("The file \"%1\" does not exist.")
                            .arg(QDir::toNativeSeparators(sourcePath)));
    QImageReader reader(sourcePath);
    if (!reader.canRead())
        throw fileError(QStringLiteral("The file \"%1\" is not a picture that can be shown.")
                            .arg(QDir::toNativeSeparators(sourcePath)));
    if (!ensureFolder())
        throw fileError(QStringLiteral("The picture folder \"%1\" cannot be created.")
                            .arg(QDir::toNativeSeparators(folder())));

    QString name = storableName(source.fileName());
    if (repository.imageInUse(name, productId)) {
        name = uniqueName(name, [&](const QString& candidate) {
            return repository.imageInUse(candidate) ||
                   QFileInfo::exists(QDir(folder()).filePath(candidate));
        });
    }
    const QString target = pathOf(name);
    const bool existed = QFileInfo::exists(target);
    if (!sameFile(sourcePath, target))
        copyFile(sourcePath, target);

    try {
        if (repository.setImage(productId, name) == LibraryRepository::Result::NotFound)
            throw fileError(QStringLiteral("The product no longer exists."));
    } catch (const AppError&) {
        if (!existed)
            QFile::remove(target);
        throw;
    }
    return name;
}

bool deleteProduct(LibraryRepository& repository, qint64 productId) {
    const std::optional<LibraryProduct> p = repository.product(productId);
    if (!p)
        return false;
    if (repository.removeProduct(productId) == LibraryRepository::Result::NotFound)
        return false;
    const QString path = pathOf(p->image);
    if (!path.isEmpty() && !repository.imageInUse(p->image))
        QFile::remove(path);
    return true;
}

} // namespace libraryFiles
