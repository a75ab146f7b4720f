#pragma once

#include <QCoreApplication>
#include <QString>

class QDialog;
class QWidget;

// Every modal interaction of the program. The window gets one; the real one calls Qt, a test's one answers
// from a script and records what it was asked. Each chooser returns "" when the user cancels. `startFolder` is
// where a chooser opens ("" for the system's default).
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A profile folder; `startFolder` is the last one opened, shown inside its parent, so that another profile
    // is one click away.
    virtual QString chooseDirectory(QWidget* parent, const QString& title, const QString& startFolder) = 0;
    // `filter` in Qt's form: "NFSMW Binary Preset (*.bin *.BIN)".
    virtual QString openFile(QWidget* parent, const QString& title, const QString& filter,
                             const QString& startFolder) = 0;
    // `defaultSuffix` without the dot; it is added to a name typed without an extension.
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                             const QString& defaultSuffix, const QString& startFolder) = 0;
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question the user answers with `acceptLabel` (true) or Cancel (false).
    virtual bool question(QWidget* parent, const QString& title, const QString& text, const QString& acceptLabel) = 0;
    // Shows a modal child window and returns once it has closed.
    virtual void runModal(QDialog& dialog) = 0;
};

// The file-type filters of the file dialogs.
class FileFilters {
    Q_DECLARE_TR_FUNCTIONS(FileFilters)
  public:
    // Import slot: "NFSMW Binary Preset (*.bin *.BIN)".
    static QString importPreset() { return tr("NFSMW Binary Preset") + QStringLiteral(" (*.bin *.BIN)"); }
    // Save slot as: "NFSMW Binary preset (*.bin)".
    static QString savePreset() { return tr("NFSMW Binary preset") + QStringLiteral(" (*.bin)"); }
    // Both dialogs of the XNAME tool: "NFSMW Binary preset (*.bin *.BIN)".
    static QString serializedPreset() { return tr("NFSMW Binary preset") + QStringLiteral(" (*.bin *.BIN)"); }
    // Merge names and Export names: "Slotmark names (*.txt *.json)", then every file.
    static QString namesFile() {
        return tr("Slotmark names") + QStringLiteral(" (*.txt *.json);;") + tr("All files") + QStringLiteral(" (*)");
    }
};
