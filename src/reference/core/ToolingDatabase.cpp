#include "ToolingDatabase.h"

#include "DataFolder.h"

namespace toolingDatabase {

QString filePath() { return dataFolder::filePath(QStringLiteral("material.db")); }

} // namespace toolingDatabase
