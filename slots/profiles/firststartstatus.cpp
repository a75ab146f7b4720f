/*
 * Builds the one status-line sentence shown at the very first start from a finished ProfileSearch.
 * A single profile is named with where it was found, and several are joined by name. With none,
 * the existing places looked in are listed, or a shorter sentence is used when there were none.
 */
#include "slots/profiles/firststartstatus.h"

#include "base/winpath.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

class FirstStartText {
    Q_DECLARE_TR_FUNCTIONS(FirstStartStatus)
  public:
    static QString one(const FoundProfile& profile) {
        return tr("Found your profile %1 (%2): open it from the Open folder button's menu")
            .arg(profile.name, profile.where);
    }
    static QString several(const QString& names) {
        return tr("Profiles found: %1. Open one from the Open folder button's menu").arg(names);
    }
    static QString none(const QString& places) {
        return tr("No NFSMW profile found in %1: choose your profile folder with Open folder").arg(places);
    }
    static QString nowhere() { return tr("No NFSMW profile found: choose your profile folder with Open folder"); }
};

// Off Windows, a path below `home` is shown as "~" plus the rest: home "/home/a" and
// "/home/a/.wine" give "~/.wine". An empty home or "/" is never shortened, and home itself stays
// whole because only `home + '/'` is matched.
QString shownPlace(const QString& path, const QString& home) {
#ifndef Q_OS_WIN
    if (!home.isEmpty() && home != u"/"_s && path.startsWith(home + u'/'))
        return u"~"_s + path.mid(home.size());
#else
    Q_UNUSED(home);
#endif
    return nativePath(path);
}

} // namespace

QString firstStartStatus(const ProfileSearch& search, const QString& home) {
    if (search.profiles.size() == 1)
        return FirstStartText::one(search.profiles.front());
    if (!search.profiles.empty()) {
        QStringList names;
        for (const FoundProfile& profile : search.profiles)
            names.append(profile.name);
        return FirstStartText::several(names.join(u", "_s));
    }
    if (search.places.isEmpty())
        return FirstStartText::nowhere();
    QStringList places;
    for (const QString& place : search.places)
        places.append(shownPlace(place, home));
    return FirstStartText::none(places.join(u", "_s));
}
