#include "ui/profilemenu.h"

#include "base/winpath.h"
#include "slots/profiles/profilelist.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

ProfileMenu::ProfileMenu(ProfileList& profiles, QToolButton* button) : QMenu(button), m_profiles(profiles) {
    setObjectName(u"openProfileMenu"_s);
    setTearOffEnabled(false);
    setToolTipsVisible(true);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMenu(this);
    connect(this, &QMenu::aboutToShow, this, [this] {
        m_profiles.refresh();
        fill();
    });
}

QString ProfileMenu::gameFolder() {
    m_profiles.refresh();
    return m_profiles.gameFolder();
}

QString ProfileMenu::recentTitle() {
    return tr("Recently opened");
}

QString ProfileMenu::foundTitle() {
    return tr("Found on this computer");
}

QString ProfileMenu::entryText(const ListedProfile& profile) {
    return tr("%1 \u2014 %2").arg(profile.name, profile.where);
}

void ProfileMenu::fill() {
    clear();
    bool recentShown = false;
    bool foundShown = false;
    for (const ListedProfile& profile : m_profiles.profiles()) {
        if (profile.recent && !recentShown)
            addTitle(recentTitle());
        if (!profile.recent && !foundShown)
            addTitle(foundTitle());
        (profile.recent ? recentShown : foundShown) = true;
        addProfile(profile);
    }
    if (!recentShown && !foundShown)
        addAction(tr("No profile found: choose one with Open folder"))->setEnabled(false);
}

void ProfileMenu::addTitle(const QString& text) {
    // A title every style draws, in the text's own colour: the native Windows style draws a section
    // (QMenu::addSection) as a bare separator, without its text.
    auto* title = new QWidgetAction(this);
    auto* label = new QLabel(text);
    label->setObjectName(u"profileMenuTitle"_s);
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    const int margin = style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this) +
                       style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    label->setContentsMargins(margin, 4, margin, 2);
    // Not an entry: the keys pass it by and a click does nothing; drawn as enabled text all the same.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
    label->setPalette(palette);
    title->setDefaultWidget(label);
    title->setText(text);
    title->setEnabled(false);
    addAction(title);
}

void ProfileMenu::addProfile(const ListedProfile& profile) {
    // An "&" of a folder's name is shown as it is, not taken for a mnemonic.
    QAction* action = addAction(entryText(profile).replace(u'&', u"&&"_s));
    action->setToolTip(nativePath(profile.path));
    action->setData(profile.path);
    connect(action, &QAction::triggered, this, [this, path = profile.path] { emit profileChosen(path); });
}
