#pragma once

#include "slots/restorechoices.h"

#include <QDialog>
#include <QListWidget>
#include <QStringList>

#include <functional>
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
// N bytes". A line that cannot be chosen (an unreadable backup, or one of another XNAME) says why and is greyed
// out. The list has the keyboard: the arrow keys move between the lines, Return (or Restore, or a double click)
// restores the current one, Escape cancels. A line's text is made when it is first shown, so thousands of
// backups open at once.
class RestoreDialog final : public QDialog {
    Q_OBJECT
  public:
    // The name a preset is shown with, from its first 656 bytes.
    using PresetName = std::function<QString(QByteArrayView head)>;

    static QString titleFor(int slotNumber);

    RestoreDialog(int slotNumber, std::vector<BackupChoice> backups, PresetName presetName, QWidget* parent);

    // The backup file of the chosen line, once the dialog was accepted.
    QString chosenPath() const { return m_chosen; }
    // The text of line `row`.
    QString lineText(int row) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void choose();

    std::vector<BackupChoice> m_backups;
    PresetName m_presetName;
    BackupList* m_list = nullptr;
    QPushButton* m_restore = nullptr;
    QString m_chosen;
};
