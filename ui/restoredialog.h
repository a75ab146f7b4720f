#pragma once

#include "slots/writing/restorechoices.h"

#include <QDialog>
#include <QListWidget>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QPushButton;

// The list of a slot's backups. A line that cannot be chosen is greyed out, and assistive tools hear it as
// disabled as well (Qt's item views announce every line as enabled).
class BackupList final : public QListWidget {
    Q_OBJECT
  public:
    explicit BackupList(QWidget* parent);
};

// "Restore slot {n} from a backup": the slot's backups, newest first, one line each: "date time   XNAME (name)
// N bytes", the date, time and size as the language writes them. A line that cannot be chosen (an unreadable backup, or
// one of another XNAME) says why and is greyed out. The list has the keyboard: the arrow keys move between the lines,
// Return (or Restore, or a double click) restores the current one, Escape cancels. The dialog opens with the newest
// backups read; the others are read in batches while it is open (their lines wait, greyed, until then), and a line's
// text is made when it is first shown, so a hundred thousand backups open at once.
class RestoreDialog final : public QDialog {
    Q_OBJECT
  public:
    // The name a preset is shown with, from its first 656 bytes.
    using PresetName = std::function<QString(QByteArrayView head)>;

    static QString titleFor(int slotNumber);

    RestoreDialog(int slotNumber, RestoreChoices backups, PresetName presetName, QWidget* parent);

    // How many backups are read in one go before the event loop runs again.
    static constexpr int kBatch = 256;

    // The backup file of the chosen line, once the dialog was accepted.
    QString chosenPath() const { return m_chosen; }
    // The text of line `row`.
    QString lineText(int row) const;
    // Every backup is read (tests wait for it).
    bool allRead() const { return m_backups.readSoFar() == m_backups.size(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void choose();
    // Reads the next batch and shows its lines as they now are; again later while any is left.
    void readBatch();
    // When a backup was made, as the language of the texts writes a date and time.
    QString whenText(const BackupStamp& when) const;

    RestoreChoices m_backups;
    PresetName m_presetName;
    std::optional<QLocale> m_locale; // dates and sizes in the language's own forms; none in English
    BackupList* m_list = nullptr;
    QPushButton* m_restore = nullptr;
    QString m_chosen;
    bool m_userMoved = false; // the user moved the current line: reading more does not move it
};
