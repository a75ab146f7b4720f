#pragma once

#include "slots/session/namesfreshness.h"
#include "slots/session/openprofile.h"
#include "slots/session/outcomes.h"
#include "slots/session/selection.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class PresetRegistry;
class StartFolders;

// Everything the window shows, in one place: the slot lines, the selected line, the name editor (its text, the
// preset the text is for, whether the user typed), the message bar's problems and the status line. Each kind of
// change is taken in by one function here, and the window only draws what this says:
//  - an operation's result (apply: open, reload, save, import, restore, a drop, merge);
//  - what the change follower found ripe (follow: slot files written, another window's names, a load of the
//    names file in the background);
//  - the user's own acts (select, userTyped, dismiss).
// The rule every change keeps: an editor the user has not typed into shows what its line shows (the stock name,
// else the user's name, else the file's name field), bound to the preset its slot holds; typed text is never
// replaced, and stays bound to the preset it was typed for.
class WindowState {
    Q_DECLARE_TR_FUNCTIONS(WindowState)
  public:
    WindowState(ProfileState& profile, PresetRegistry& registry, StartFolders& folders);

    OpenProfile& profile() { return m_profile; }
    const OpenProfile& profile() const { return m_profile; }
    NamesFreshness& names() { return m_names; }
    const Selection& selection() const { return m_selection; }

    // What the window draws.
    const QStringList& lines() const { return m_profile.lines(); }
    int selectedRow() const { return m_selection.slot(); }
    const QString& editorText() const { return m_editorText; }
    bool typed() const { return m_selection.editor().typed(); }
    // The name editor and its buttons act on the selected slot.
    bool editorEnabled() const { return m_selection.canActOn(m_profile.state()); }
    bool restoreEnabled() const { return m_selection.canRestore(m_profile.state()); }
    const QList<BarMessage>& bar() const { return m_bar; }
    // The status line's message ("" for none: the window says it is ready), unless a wait is said over it.
    const QString& status() const { return m_status; }
    const QString& waitWord() const { return m_waitWord; }

    // Open and Reload: the folder read, with the names; the result is to be applied.
    OperationResult open(const QString& chosen);
    OperationResult reload();

    // An operation's result.
    void apply(const OperationResult& result);
    // What the change follower found ripe.
    FollowResult follow(const FolderChanges& changes);
    // The user selected line `row` (-1: none).
    void select(int row);
    // The user typed: the editor's text is now `text`, and stays with the preset it was typed for.
    void userTyped(const QString& text);
    // A problem for the bar from elsewhere (start-up), or one the user closed.
    void post(const BarMessage& message);
    void dismiss(const QString& topic) { post({topic, QString()}); }
    // The status line: a message (its time is up: "" again), and a wait said over it while it lasts. The window
    // sets it from the results' status (a text too long for the line goes to the bar instead).
    void setStatus(const QString& message) { m_status = message; }
    void setWaitWord(const QString& word) { m_waitWord = word; }

    // What Save slot and Save slot as write: the preset the editor's text is for, when the selected slot can be
    // acted on.
    std::optional<EditorBinding::Bound> boundPreset() const { return m_selection.bound(m_profile.state()); }
    // The selected slot as listed, for Import and Restore.
    std::optional<ListedSlot> listedSlot(bool forRestore = false) const {
        return m_selection.listed(m_profile.state(), forRestore);
    }

  private:
    // The rule above, after every change: gives true when the editor's text changed.
    bool settleEditor();
    void postAll(const QList<BarMessage>& messages);

    OpenProfile m_profile;
    NamesFreshness m_names;
    const PresetRegistry& m_registry;
    Selection m_selection;
    QString m_editorText;
    QList<BarMessage> m_bar;
    QString m_status;
    QString m_waitWord;
};
