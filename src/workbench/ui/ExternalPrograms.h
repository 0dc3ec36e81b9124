#pragma once

#include <QString>
#include <QStringList>

// Desktop programs the workbench starts: a calculator, a system-information program.
namespace externalPrograms {

inline const QStringList kCalculators = {
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
    QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
    QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};

// System-information programs, in order of preference.
inline const QStringList kSystemInfoPrograms = {
    QStringLiteral("hardinfo2"),           QStringLiteral("hardinfo"),
    QStringLiteral("kinfocenter"),         QStringLiteral("gnome-system-monitor"),
    QStringLiteral("mate-system-monitor"), QStringLiteral("xfce4-taskmanager")};

// The first of the candidates found on PATH, or an empty text.
QString findFirst(const QStringList& candidates);
// Starts the program detached; false when it could not be started.
bool start(const QString& program);

} // namespace externalPrograms
