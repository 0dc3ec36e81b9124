#include "workbench/core/ManualInstaller.h"

#include "platform/core/DataFolder.h"
#include "platform/core/WholeFile.h"

#include <QFile>

#include <cstring>

namespace manualInstaller {

namespace {

// Compared where they lie, mapped, when both can be: the manual is compared at every start,
// and copying it into memory twice costs more than the rest of the comparison.
bool sameBytes(QFile& a, QFile& b) {
    if (a.size() != b.size())
        return false;
    const uchar* mappedA = a.map(0, a.size());
    const uchar* mappedB = mappedA ? b.map(0, b.size()) : nullptr;
    if (mappedA && mappedB)
        return std::memcmp(mappedA, mappedB, size_t(a.size())) == 0;
    const bool same = a.readAll() == b.readAll();
    a.seek(0);
    return same;
}

} // namespace

Result installFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Result::Failed;
    if (QFile existing(target); existing.open(QIODevice::ReadOnly) && sameBytes(in, existing))
        return Result::Unchanged;
    const QByteArray content = in.readAll();

    if (in.error() != QFileDevice::NoError || wholeFile::write(target, content))
        return Result::Failed;
    return Result::Copied;
}

Result install() {
    return installFile(kBuiltIn, dataFolder::filePath(kFileName));
}

} // namespace manualInstaller
