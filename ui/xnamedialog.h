#pragma once

#include "formats/serpresetfile.h"

#include <QDialog>

class Dialogs;
class QLineEdit;
class QPushButton;

// "Change serialized preset XNAME": shows the current XNAME, frontend and pvehicle of one opened file and
// writes the rewrite with the new values to a file the user chooses.
class XnameDialog final : public QDialog {
    Q_OBJECT
  public:
    // `openProfile`: the profile open in the window ("" for none), whose slot files the tool never writes.
    XnameDialog(QString openSerPresetFile, serpreset::SerPreset preset, QString openProfile, Dialogs& dialogs,
                QWidget* parent);

    // On every key release: OK, and Return with it, act only while the new XNAME is not empty.
    void chgSerPreXnameOkToggle();
    void chgSerPreXnameOk();
    void chgSerPreXnameCancel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void showError(const QString& text);

    QString m_openSerPresetFile;
    serpreset::SerPreset m_preset; // parsed once, when the file was opened
    QString m_openProfile;
    Dialogs& m_dialogs;
    QLineEdit* m_newXname = nullptr;
    QLineEdit* m_newFrontend = nullptr;
    QLineEdit* m_newPvehicle = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_returnBound = false;
};
