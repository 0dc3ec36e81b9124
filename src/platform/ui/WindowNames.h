#pragma once

#include <QString>

// Names under which the program's windows are registered.
namespace windowNames {
inline const QString frmFlowchart = QStringLiteral("frmFlowchart");
inline const QString frmVolume = QStringLiteral("frmVolume");
inline const QString frmFloat = QStringLiteral("frmFloat");
inline const QString frmPressure_Load = QStringLiteral("frmPressure_Load");
inline const QString frmMid_Upset = QStringLiteral("frmMid_Upset");
inline const QString frmLibrary = QStringLiteral("frmLibrary");
inline const QString frmMaterial = QStringLiteral("frmMaterial");
inline const QString frmLimits = QStringLiteral("frmLimits");
inline const QString frmColdForgingToolsMenu = QStringLiteral("frmColdForgingToolsMenu");
inline const QString frmSingleTaperInsert = QStringLiteral("frmSingleTaperInsert");
inline const QString frmToolingMaterials = QStringLiteral("frmToolingMaterials");
inline const QString frmPrintPrev = QStringLiteral("frmPrintPrev");
} // namespace windowNames
