#pragma once

#include <QString>
#include <QStringList>

// A message for the window's message bar (never a box: nobody asked for it). A new text for a topic replaces the
// old one; an empty text means it is over. A problem (a warning or an error) stays until it is over or closed;
// information hides by itself after a while. A message that names an action carries it: the bar shows a button
// with `actionLabel`, and the window does what `action` says ("reload": Reload folder; "open:<path>": open that
// profile folder).
struct BarMessage {
    enum class Kind { Information, Warning, Error };

    QString topic;
    QString text;
    Kind kind = Kind::Warning;
    QString action{};
    QString actionLabel{};

    // The actions the window knows.
    static QString reloadAction() { return QStringLiteral("reload"); }
    static QString openAction(const QString& folder) { return QStringLiteral("open:") + folder; }
    // The folder of an "open:<path>" action; "" for any other.
    static QString folderToOpen(const QString& action) {
        return action.startsWith(QStringLiteral("open:")) ? action.mid(5) : QString();
    }

    friend bool operator==(const BarMessage&, const BarMessage&) = default;
};

// The topics of the message bar, one per kind of standing problem. The open profile's topics are over when
// another profile (or the same one again) is opened; the others stay until their problem is over.
namespace bartopic {
inline const QString kScan = QStringLiteral("profile/scan");              // entries of "Presets" that cannot be read
inline const QString kFolderGone = QStringLiteral("profile/folder gone"); // "Presets" cannot be read any more
inline const QString kProfileLeftovers = QStringLiteral("profile/leftovers"); // what killed writes left in "Presets"
inline const QString kNamesFile = QStringLiteral("names/file");               // the names file cannot be used
inline const QString kNamesNotice = QStringLiteral("names/notice");           // a hand edit of the names file
inline const QString kDataLeftovers = QStringLiteral("data/leftovers");     // what killed writes left beside the names
inline const QString kWindowPlacement = QStringLiteral("window placement"); // the window's place cannot be kept
inline const QString kStatus = QStringLiteral("status"); // a status message too long for the status line
inline bool ofProfile(const QString& topic) {
    return topic.startsWith(QStringLiteral("profile/"));
}
} // namespace bartopic

// What an operation on the open profile did, for the window to show. The operations fill it; the window's state
// takes it in (WindowState::apply) and the window shows the boxes.
struct OperationResult {
    bool folderOpened = false; // a folder was opened or reloaded: the folder label and the controls follow
    bool listChanged = false;  // the slot list shows the session's lines anew
    bool editorReload = false; // what the user typed was used (saved): the editor shows its line again
    bool scanFailed = false;   // the "Presets" folder could not be listed: no line may stay selected
    int selectSlot = -1;       // the slot the operation acted on, selected as a click on its line would (a drop)
    QStringList errors;        // one error box each, in this order
    QString noticeTitle;       // an information box after the error boxes, when `notice` is not empty
    QString notice;
    QString status;             // for the status line; none when empty
    QList<BarMessage> messages; // for the message bar
};

// What following the files found.
struct FollowResult {
    bool listChanged = false;
    bool editorReload = false; // the editor shows another text now: its line changed and the user typed nothing
    QString status;
    QList<BarMessage> messages;
    bool stopWatching = false; // the folder is gone: nothing more to follow until it is opened again
};
