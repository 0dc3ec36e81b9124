#include "platform/core/AppSettings.h"

#include "platform/core/Numbers.h"

#include <QSettings>

namespace {

#define TOLVASTER_SETTINGS(var)                                                                    \
    QSettings var(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tolvaster"),      \
                  QStringLiteral("Tolvaster"))

QString fullKey(const QString& name) {
    return QStringLiteral("Settings/") + name;
}

QString fullKey(AppSettings::Key key) {
    return fullKey(AppSettings::name(key));
}

const QString kPdfFolder = QStringLiteral("PdfFolder");

} // namespace

QString AppSettings::name(Key key) {
    switch (key) {
    case Key::MainLeft:
        return QStringLiteral("MainLeft");
    case Key::MainTop:
        return QStringLiteral("MainTop");
    case Key::MainWidth:
        return QStringLiteral("MainWidth");
    case Key::MainHeight:
        return QStringLiteral("MainHeight");
    case Key::FloatLeft:
        return QStringLiteral("FloatLeft");
    case Key::FloatTop:
        return QStringLiteral("FloatTop");
    case Key::DieTypeLeft:
        return QStringLiteral("DieTypeLeft");
    case Key::DieTypeTop:
        return QStringLiteral("DieTypeTop");
    }
    return {};
}

float AppSettings::defaultValue(Key key) {
    switch (key) {
    case Key::MainWidth:
    case Key::MainHeight:
        return 6500;
    default:
        return 1000;
    }
}

float AppSettings::read(Key key) {
    TOLVASTER_SETTINGS(s);
    const QVariant stored = s.value(fullKey(key));
    if (!stored.isValid())
        return defaultValue(key);
    const auto v = numbers::parse(stored.toString());
    return v ? static_cast<float>(*v) : defaultValue(key);
}

void AppSettings::save(Key key, float value) {
    TOLVASTER_SETTINGS(s);
    s.setValue(fullKey(key), numbers::generalSingle(value));
    s.sync();
}

QString AppSettings::pdfFolder() {
    TOLVASTER_SETTINGS(s);
    return s.value(fullKey(kPdfFolder)).toString();
}

void AppSettings::savePdfFolder(const QString& folder) {
    TOLVASTER_SETTINGS(s);
    s.setValue(fullKey(kPdfFolder), folder);
    s.sync();
}
