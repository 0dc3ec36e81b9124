#include "platform/ui/StartupWarmUp.h"

#include <QDBusConnection>
#include <fontconfig/fontconfig.h>

StartupWarmUp::StartupWarmUp()
    : m_fonts([] { FcInit(); }), m_bus([] { QDBusConnection::sessionBus(); }) {}

StartupWarmUp::~StartupWarmUp() {
    m_fonts.join();
    m_bus.join();
}
