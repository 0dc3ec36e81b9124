#pragma once

#include <QString>

// Names under which the die windows are registered.
namespace dieWindows {
inline const QString frmDieType = QStringLiteral("frmDieType");
inline const QString frmDieSelect = QStringLiteral("frmDieSelect");
inline const QString frmDie_Double_Case = QStringLiteral("frmDie_Double_Case");
inline const QString frmDie_Single_Case = QStringLiteral("frmDie_Single_Case");
inline const QString frmDDC = QStringLiteral("frmDDC");
inline const QString frmDSC = QStringLiteral("frmDSC");
} // namespace dieWindows
