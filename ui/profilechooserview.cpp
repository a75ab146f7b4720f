/*
 * Builds a scrolling page that lists a ProfileList's profiles under recent and found titles, each
 * line with an Open button, and ends with an Open folder button. rebuild() throws away and
 * recreates the whole content every time the list emits changed. A profile is chosen through
 * profileChosen(), either from its Open button or from a left-button release on its line, name or
 * folder label caught by the event filter. m_firstOpen and m_chooseFolder point into the current
 * content; each rebuild resets them, and they decide where the keyboard focus goes.
 */
#include "ui/profilechooserview.h"

#include "base/winpath.h"
#include "slots/profiles/profilelist.h"
#include "ui/pathbreaks.h"
#include "ui/profilemenu.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* wrappedLabel(const QString& text, const QString& name, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

// The list is held by reference, so it must outlive the view.
ProfileChooserView::ProfileChooserView(const ProfileList& profiles, QWidget* parent)
    : QScrollArea(parent), m_profiles(profiles) {
    setObjectName(u"profileChooser"_s);
    setWidgetResizable(true);
    // With the horizontal bar off and the content resized to the viewport, labels wrap to the
    // width instead of scrolling sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::StyledPanel);
    rebuild();
    connect(&m_profiles, &ProfileList::changed, this, &ProfileChooserView::rebuild);
}

void ProfileChooserView::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    // Return opens the first profile, unless the user already chose where the keys go.
    if (!window()->focusWidget())
        (m_firstOpen ? m_firstOpen : m_chooseFolder)->setFocus();
}

void ProfileChooserView::rebuild() {
    // Read before the old content is replaced, since the focused widget may be about to go; the
    // focus is then moved into the new content.
    const bool focusInside = widget() && widget()->isAncestorOf(QApplication::focusWidget());
    auto* content = new QWidget(this);
    content->setObjectName(u"profileChooserContent"_s);
    content->setBackgroundRole(QPalette::Base);
    content->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addWidget(
        wrappedLabel(tr("Open a game profile to see the presets in its slots."), u"chooserIntro"_s, content));

    // Cleared so that profileLine() records the first Open button of the new content.
    m_firstOpen = nullptr;
    const std::vector<ListedProfile>& profiles = m_profiles.profiles();
    bool recentShown = false;
    bool foundShown = false;
    for (const ListedProfile& profile : profiles) {
        // A title goes before the first profile of each kind. With recent, recent, found, the
        // titles come before the first and the third line.
        if ((profile.recent && !recentShown) || (!profile.recent && !foundShown)) {
            column->addSpacing(4);
            column->addWidget(wrappedLabel(profile.recent ? ProfileMenu::recentTitle() : ProfileMenu::foundTitle(),
                                           u"chooserTitle"_s, content, true));
        }
        (profile.recent ? recentShown : foundShown) = true;
        column->addWidget(profileLine(profile, content));
    }

    column->addSpacing(4);
    if (profiles.empty()) {
        column->addWidget(wrappedLabel(tr("No NFSMW profile found"), u"chooserTitle"_s, content, true));
        const QStringList places = m_profiles.placesLookedIn();
        // An empty list of places gets its own sentence rather than "looked in" followed by
        // nothing.
        const QString looked = places.isEmpty()
                                   ? tr("None of the folders where the game keeps its profiles is on this computer.")
                                   : tr("Slotmark looked in %1.").arg(places.join(u", "_s));
        column->addWidget(wrappedLabel(withPathBreaks(looked), u"chooserPlaces"_s, content));
    }
    column->addWidget(wrappedLabel(profiles.empty()
                                       ? tr("Choose your profile folder, the one that holds \"Presets\":")
                                       : tr("Another profile? Choose its folder, the one that holds \"Presets\":"),
                                   u"chooserOther"_s, content));
    m_chooseFolder = new QPushButton(tr("Open folder..."), content);
    m_chooseFolder->setObjectName(u"chooserOpenFolderBtn"_s);
    m_chooseFolder->setAutoDefault(true); // Return presses it, as Space does
    connect(m_chooseFolder, &QPushButton::clicked, this, &ProfileChooserView::chooseFolder);
    column->addWidget(m_chooseFolder, 0, Qt::AlignLeft);
    column->addStretch(1);

    // The old content goes once the event that brought the change is over: a button of it may be the one whose
    // click is being handled.
    if (QWidget* old = takeWidget()) {
        // Hidden now so it neither shows nor takes input while its deletion waits.
        old->hide();
        old->deleteLater();
    }
    setWidget(content);
    // Moves the focus only if it was inside the old content, or if the view is visible and nothing
    // in its window has focus; focus elsewhere is left alone.
    if (focusInside || (isVisible() && !window()->focusWidget()))
        (m_firstOpen ? m_firstOpen : m_chooseFolder)->setFocus();
}

QWidget* ProfileChooserView::profileLine(const ListedProfile& profile, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(u"chooserProfileLine"_s);
    line->setFrameShape(QFrame::StyledPanel);
    line->setCursor(Qt::PointingHandCursor);
    line->setToolTip(nativePath(profile.path));
    // The event filter reads the path back from this property when the line is clicked.
    line->setProperty("profilePath", profile.path);
    auto* grid = new QGridLayout(line);
    grid->setContentsMargins(8, 4, 4, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    QLabel* name = wrappedLabel(ProfileMenu::entryText(profile), u"chooserProfileName"_s, line, true);
    QLabel* folder = wrappedLabel(withPathBreaks(m_profiles.shownPath(profile.path)), u"chooserProfileFolder"_s, line);
    // The folder is drawn in the dimmer placeholder colour beneath the bold name.
    folder->setForegroundRole(QPalette::PlaceholderText);
    auto* open = new QPushButton(tr("Open"), line);
    open->setObjectName(u"chooserOpenBtn"_s);
    open->setAutoDefault(true); // Return presses it, as Space does
    open->setAccessibleDescription(ProfileMenu::entryText(profile));
    // The name beside the button; the folder, the longest, below both.
    grid->addWidget(name, 0, 0, Qt::AlignVCenter);
    grid->addWidget(open, 0, 1, Qt::AlignVCenter);
    grid->addWidget(folder, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // The path is captured by value, so the lambda holds it after the ListedProfile is gone.
    connect(open, &QPushButton::clicked, this, [this, path = profile.path] { emit profileChosen(path); });
    // The Open button is not filtered, because it handles its own click.
    for (QWidget* clickable : std::initializer_list<QWidget*>{line, name, folder})
        clickable->installEventFilter(this);
    // Lines are built in list order, so this is the first profile's button.
    if (!m_firstOpen)
        m_firstOpen = open;
    return line;
}

bool ProfileChooserView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A label's parent is the line frame, so a click on the name or folder resolves to the
        // line that carries the path.
        QWidget* line = widget && widget->objectName() != u"chooserProfileLine"_s ? widget->parentWidget() : widget;
        // The release must land inside the line, so a press dragged off before release opens
        // nothing, as with a button. Returning true consumes the event.
        if (line &&
            line->rect().contains(line->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition()).toPoint())) {
            emit profileChosen(line->property("profilePath").toString());
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}
