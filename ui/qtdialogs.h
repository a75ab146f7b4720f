#pragma once

#include "ui/dialogs.h"

// The real dialogs. No dialog is given a starting folder.
class QtDialogs final : public Dialogs {
  public:
    QString chooseDirectory(QWidget* parent, const QString& title) override;
    QString openFile(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                     const QString& defaultSuffix) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void runModal(QDialog& dialog) override;
};
