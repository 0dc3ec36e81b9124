#include "AppSettings.h"

#include "Numbers.h"

#include <QSettings>

namespace {

#define TOLVASTER_SETTINGS(var)                                                          \
    QSettings var(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tolvaster"),    \
                  QStringLiteral("Tolvaster"))

QString fullKey(AppSettings::Key key) {
    return QStringLiteral("Settings/") + AppSettings::name(key);
}

} // namespace

QString AppSettings::name(Key key) {
    switch (key) {
    case Key::MainLeft: return QStringLiteral("MainLeft");
    case Key::MainTop: return QStringLiteral("MainTop");
    case Key::MainWidth: return QStringLiteral("MainWidth");
    case Key::MainHeight: return QStringLiteral("MainHeight");
    case Key::FloatLeft: return QStringLiteral("FloatLeft");
    case Key::FloatTop: return QStringLiteral("FloatTop");
    case Key::DieTypeLeft: return QStringLiteral("DieTypeLeft");
    case Key::DieTypeTop: return QStringLiteral("DieTypeTop");
    }
    return {};
}

float AppSettings::defaultValue(Key key) {
    switch (key) {
    case Key::MainWidth:
    case Key::MainHeight: return 6500;
    default: return 1000;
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
