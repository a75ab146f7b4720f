#pragma once

#include <QString>
#include <QStringList>

// A standing problem, shown in the window's message bar (never in a box: nobody asked for it). A new text for a
// topic replaces the old one; an empty text means the problem is over.
struct BarMessage {
    QString topic;
    QString text;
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
