#pragma once

#include "slots/writing/restorechoices.h"

#include <QDialog>
#include <QListView>
#include <QLocale>
#include <QTimer>

#include <optional>
#include <utility>

class QPushButton;
class BackupLines;

// The list of a slot's backups. A line that cannot be chosen is greyed out, and assistive tools hear it as
// disabled as well (Qt's item views announce every line as enabled).
class BackupList final : public QListView {
    Q_OBJECT
  public:
    explicit BackupList(QWidget* parent);
    // The rows the list shows now (none: last < first).
    std::pair<int, int> shownRows() const;
    // No type-ahead: it would ask for the text of every line until one matched, and a line's text is made (its
    // backup read again) only to be shown. Every line starts with a time, which type-ahead does not help to find.
    void keyboardSearch(const QString&) override {}
};

// "Restore slot {n} from a backup": the slot's backups, newest first, one line each, as RestoreChoices words
// them, the date, time and size as the language writes them. A line that cannot be chosen (an unreadable backup,
// or one of another XNAME) says why and is greyed out. The list has the keyboard: the arrow keys move between the
// lines, Return (or Restore, or a double click) restores the current one, Escape cancels. The dialog opens with
// the newest backups read; the others are read in batches while it is shown (their lines wait, greyed, until
// then), and no more once it is done. A line's text is made when it is shown, and the list is drawn again only
// when a batch changed a line it shows, so a hundred thousand backups open at once and are read at the pace of
// the disk.
class RestoreDialog final : public QDialog {
    Q_OBJECT
  public:
    static QString titleFor(int slotNumber);

    RestoreDialog(int slotNumber, RestoreChoices backups, QWidget* parent);

    // How many backups are read in one go before the event loop runs again.
    static constexpr int kBatch = 256;

    // The backup file of the chosen line, once the dialog was accepted.
    QString chosenPath() const { return m_chosen; }
    // The text of line `row`.
    QString lineText(int row) const;
    // How many backups are read, and whether all are (for the tests and the benchmarks).
    int readSoFar() const { return m_backups.readSoFar(); }
    bool allRead() const { return m_backups.readSoFar() == m_backups.size(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Done (accepted, rejected or closed) or hidden: nothing more is read.
    void hideEvent(QHideEvent* event) override;

  private:
    void choose();
    // Reads the next batch and shows the lines of it that the list shows; stops once all are read.
    void readBatch();
    // When a backup was made, as the language of the texts writes a date and time.
    QString whenText(const BackupStamp& when) const;

    RestoreChoices m_backups;
    std::optional<QLocale> m_locale; // dates and sizes in the language's own forms; none in English
    BackupLines* m_lines = nullptr;
    BackupList* m_list = nullptr;
    QPushButton* m_restore = nullptr;
    QTimer m_reading; // the next batch, while the dialog is shown
    QString m_chosen;
    bool m_userMoved = false;    // the user moved the current line: reading more does not move it
    bool m_placingStart = false; // the dialog itself makes a line current
};
