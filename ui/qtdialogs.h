#pragma once

#include "ui/dialogs.h"

#include <QMessageBox>

#include <memory>

// The real dialogs: the system's own where it has them.
class QtDialogs final : public Dialogs {
  public:
    QString chooseDirectory(QWidget* parent, const QString& title, const QString& startFolder) override;
    QString openFile(QWidget* parent, const QString& title, const QString& filter, const QString& startFolder) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                     const QString& defaultSuffix, const QString& startFolder) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text, const QString& acceptLabel) override;
    void runModal(QDialog& dialog) override;

    // The box `error` and `information` show, with an OK button.
    static std::unique_ptr<QMessageBox> messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                   const QString& text);
    // The box `question` shows: `acceptLabel` beside Cancel, which Return and Escape give.
    static std::unique_ptr<QMessageBox> questionBox(QWidget* parent, const QString& title, const QString& text,
                                                    const QString& acceptLabel);
};
