#include "ui/icons.h"

using namespace Qt::StringLiterals;

// The resources live in a static library, so they must be registered by hand before the first use.
static void registerIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace icons {
namespace {

QIcon embedded(const QString& name) {
    static const bool registered = (registerIcons(), true);
    Q_UNUSED(registered);
    // QIcon picks up "name@2x.png" beside "name.png" by itself.
    return QIcon(u":/icons/"_s + name);
}

} // namespace

QIcon windowIcon() {
    QIcon icon = embedded(u"slotmark-32.png"_s);
    icon.addFile(u":/icons/slotmark-16.png"_s, QSize(16, 16));
    return icon;
}

QIcon open() { return embedded(u"open.png"_s); }
QIcon reload() { return embedded(u"reload.png"_s); }
QIcon tools() { return embedded(u"tools.png"_s); }
QIcon changeXname() { return embedded(u"changexname.png"_s); }
QIcon about() { return embedded(u"about.png"_s); }
QIcon save() { return embedded(u"save.png"_s); }
QIcon saveAs() { return embedded(u"saveas.png"_s); }
QIcon import() { return embedded(u"import.png"_s); }

} // namespace icons
