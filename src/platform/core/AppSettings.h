#pragma once

#include <QString>

// The per-user settings of the program: application "Tolvaster", section "Settings".
// Window positions and sizes in twips, stored as the text of single-precision numbers.
class AppSettings {
public:
    enum class Key {
        MainLeft,
        MainTop,
        MainWidth,
        MainHeight,
        FloatLeft,
        FloatTop,
        DieTypeLeft,
        DieTypeTop
    };

    static QString name(Key key);
    static float defaultValue(Key key);

    // A missing key, or a stored text that is not a number, reads as the key's default.
    static float read(Key key);
    static void save(Key key, float value);

    // The folder "Print to PDF" wrote to last ("PdfFolder"); empty when none was kept.
    static QString pdfFolder();
    static void savePdfFolder(const QString& folder);
};
