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

// "name.png" and its double-size "name@2x.png". Both are added: Qt looks for @2x files by itself only when the
// whole application runs at a ratio above 1, not for a high-DPI screen beside a normal one.
QIcon embedded(const QString& stem) {
    ensureRegistered();
    QIcon icon;
    icon.addFile(u":/icons/"_s + stem + u".png"_s);
    icon.addFile(u":/icons/"_s + stem + u"@2x.png"_s);
    return icon;
}

} // namespace

QIcon windowIcon() {
    ensureRegistered();
    QIcon icon;
    icon.addFile(u":/icons/slotmark-32.png"_s, QSize(32, 32));
    icon.addFile(u":/icons/slotmark-16.png"_s, QSize(16, 16));
    return icon;
}

QIcon open() {
    return embedded(u"open"_s);
}
QIcon reload() {
    return embedded(u"reload"_s);
}
QIcon tools() {
    return embedded(u"tools"_s);
}
QIcon changeXname() {
    return embedded(u"changexname"_s);
}
QIcon about() {
    return embedded(u"about"_s);
}
QIcon save() {
    return embedded(u"save"_s);
}
QIcon saveAs() {
    return embedded(u"saveas"_s);
}
QIcon import() {
    return embedded(u"import"_s);
}

} // namespace icons
