#include "reference/core/CarbideTable.h"

namespace carbideTable {
namespace {

QStringList blanks7(int count) {
    return QStringList(count, QStringLiteral("       "));
}

CarbideRows build() {
    CarbideRows r;
    r.header << (QStringList{QStringLiteral("  Symbol")} + blanks7(4) +
                 QStringList{QStringLiteral(" Hardness"), QStringLiteral(" Bending Strength")});
    r.header << QStringList{QStringLiteral("       "),       QStringLiteral("       W"),
                            QStringLiteral("       Co"),     QStringLiteral("       Ta"),
                            QStringLiteral("       C"),      QStringLiteral("     HRA"),
                            QStringLiteral("    kg / sq.mm")};
    r.heading << QStringList{QStringLiteral("             Chemical Composition ( % )")};
    r.grades << QStringList{QStringLiteral("   GM 3")} << QStringList{QStringLiteral("   GM 4")}
             << QStringList{QStringLiteral("   GM 5")} << QStringList{QStringLiteral("   GM 6")}
             << QStringList{QStringLiteral("   GM 7")} << QStringList{QStringLiteral("  GM 70")}
             << QStringList{QStringLiteral("  GM 80")};
    const auto row = [](const char* w, const char* co, const char* ta, const char* c,
                        const char* hra, const char* bending) {
        return QStringList{QString::fromLatin1(w),   QString::fromLatin1(co),
                           QString::fromLatin1(ta),  QString::fromLatin1(c),
                           QString::fromLatin1(hra), QString::fromLatin1(bending)};
    };
    r.values << row(" 81 ~ 86", "  9 ~ 12", "     < 2", "5.3 ~ 5.6", "  > 87.5", "         > 180")
             << row(" 80 ~ 85", "  10 ~ 13", "     < 2", "5.3 ~ 5.6", "  > 86.6", "         > 200")
             << row(" 78 ~ 84", "  11 ~ 14", "     < 2", "5.3 ~ 5.6", "  > 85.5", "         > 220")
             << row(" 75 ~ 81", "  14 ~ 17", "     < 3", "5.0 ~ 5.3", "  > 84.6", "         > 240")
             << row(" 71 ~ 77", "  18 ~ 21", "     < 3", "4.8 ~ 5.1", "  > 82.0", "         > 260")
             << row(" 66 ~ 72", "  24 ~ 27", "     < 3", "4.4 ~ 4.7", "  > 82.0", "         > 280")
             << row(" 63 ~ 69", "  24 ~ 30", "     < 3", "4.2 ~ 4.6", "  > 81.8", "         > 280");
    return r;
}

} // namespace

const CarbideRows& rows() {
    static const CarbideRows r = build();
    return r;
}

} // namespace carbideTable
