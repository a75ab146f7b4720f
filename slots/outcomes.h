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
};

// What an operation on the open profile did, for the window to show. The operations fill it; the window only
// reads it.
struct OperationResult {
    bool folderOpened = false; // a folder was opened or reloaded: the folder label and the controls follow
    bool listChanged = false;  // the slot list shows the session's lines anew
    bool editorReload = false; // the selected slot goes into the name editor again
    bool scanFailed = false;   // the "Presets" folder could not be listed: no line may stay selected
    QStringList errors;        // one error box each, in this order
    QString noticeTitle;       // an information box after the error boxes, when `notice` is not empty
    QString notice;
    QString status;             // for the status line; none when empty
    QList<BarMessage> messages; // for the message bar
};

// What following the files found.
struct FollowResult {
    bool listChanged = false;
    bool editorReload = false; // the selected slot holds another preset now and the user typed nothing
    QString status;
    QList<BarMessage> messages;
    bool stopWatching = false; // the folder is gone: nothing more to follow until it is opened again
};
