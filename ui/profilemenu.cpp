#include "ui/profilemenu.h"

#include "base/pathshortening.h"
#include "base/samefolder.h"
#include "base/winpath.h"
#include "slots/listing/slottable.h"
#include "store/userdirpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

ProfileMenu::ProfileMenu(const UserDirPaths& dirs, QToolButton* button) : QMenu(button), m_dirs(dirs) {
    setObjectName(u"openProfileMenu"_s);
    setTearOffEnabled(false);
    setToolTipsVisible(true);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMenu(this);
    connect(this, &QMenu::aboutToShow, this, &ProfileMenu::fill);
}

QString ProfileMenu::gameFolder() const {
    const ProfileSearch search = findProfiles(m_places);
    return search.gameFolders.value(0);
}

void ProfileMenu::fill() {
    clear();
    const ProfileSearch search = findProfiles(m_places);
    QHash<QString, QString> whereFound;
    for (const FoundProfile& profile : search.profiles)
        whereFound.insert(folderIdentity(profile.path), profile.where);

    QSet<QString> listed;
    bool recentShown = false;
    for (const QString& recent : m_dirs.recentProfileDirs()) {
        const QString path = QDir::cleanPath(recent);
        const QString identity = folderIdentity(path);
        if (!QFileInfo(presetsFolder(path)).isDir() || listed.contains(identity))
            continue; // vanished (or no longer a profile)
        if (!recentShown)
            addSection(tr("Recently opened"));
        recentShown = true;
        listed.insert(identity);
        const QString name = QFileInfo(path).fileName();
        // Where it was found, when the finder finds it; otherwise the folder that holds it.
        const QString where =
            whereFound.value(identity, displayPath(winpath::directoryPart(path), kFolderLabelThreshold));
        addProfile(name.isEmpty() ? nativePath(path) : name, where, recent);
    }

    bool foundShown = false;
    for (const FoundProfile& profile : search.profiles) {
        if (listed.contains(folderIdentity(profile.path)))
            continue;
        if (!foundShown)
            addSection(tr("Found on this computer"));
        foundShown = true;
        addProfile(profile.name, profile.where, profile.path);
    }

    if (!recentShown && !foundShown)
        addAction(tr("No profile found: choose one with Open folder"))->setEnabled(false);
    fitSectionTitles();
}

void ProfileMenu::fitSectionTitles() {
    // A section's title is drawn within its separator, which does not widen the menu: the menu is made as wide as
    // an entry with the title's text would make it.
    int widest = 0;
    for (QAction* action : actions()) {
        if (!action->isSeparator() || action->text().isEmpty())
            continue;
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        const QSize text(fontMetrics().horizontalAdvance(action->text()), fontMetrics().height());
        widest = std::max(widest, style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, this).width());
    }
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this) +
                      style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
    setMinimumWidth(widest + 2 * frame);
}

void ProfileMenu::addProfile(const QString& name, const QString& where, const QString& path) {
    // An "&" of a folder's name is shown as it is, not taken for a mnemonic.
    QAction* action = addAction(tr("%1 \u2014 %2").arg(name, where).replace(u'&', u"&&"_s));
    action->setToolTip(nativePath(path));
    action->setData(path);
    connect(action, &QAction::triggered, this, [this, path] { emit profileChosen(path); });
}
