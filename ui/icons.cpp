#include "ui/icons.h"

using namespace Qt::StringLiterals;

// The resources live in a static library, so they must be registered by hand before the first use.
static void registerIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace icons {
namespace {

void ensureRegistered() {
    static const bool registered = (registerIcons(), true);
    Q_UNUSED(registered);
}

} // namespace

QIcon windowIcon() {
    ensureRegistered();
    QIcon icon;
    icon.addFile(u":/icons/slotmark-32.png"_s, QSize(32, 32));
    icon.addFile(u":/icons/slotmark-16.png"_s, QSize(16, 16));
    return icon;
}

// "name.png" and its double-size "name@2x.png". Both are added: Qt looks for @2x files by itself only when the
// whole application runs at a ratio above 1, not for a high-DPI screen beside a normal one.
QIcon named(const QString& stem) {
    ensureRegistered();
    QIcon icon;
    icon.addFile(u":/icons/"_s + stem + u".png"_s);
    icon.addFile(u":/icons/"_s + stem + u"@2x.png"_s);
    return icon;
}

} // namespace icons
