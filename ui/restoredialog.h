#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// "Restore slot {n} from a backup": the slot's backups, newest first, one line each. A line that cannot be
// chosen (an unreadable backup) is shown greyed out. Restore (or a double click) accepts the chosen line.
class RestoreDialog final : public QDialog {
    Q_OBJECT
  public:
    struct Line {
        QString text;
        QString path; // the backup file
        bool choosable = true;
    };
    RestoreDialog(int slotNumber, const QList<Line>& lines, QWidget* parent);

    // The backup file of the chosen line, once the dialog was accepted.
    QString chosenPath() const { return m_chosen; }

  private:
    void choose();

    QList<Line> m_lines;
    QListWidget* m_list = nullptr;
    QPushButton* m_restore = nullptr;
    QString m_chosen;
};
