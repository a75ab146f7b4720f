/*
 * Implements the Dialogs interface with Qt's file dialogs and message boxes. The folder and save
 * choosers are built as QFileDialog objects so that a start folder and a proposed file can be
 * preselected before exec, while the open chooser uses Qt's static call. Every message box comes
 * from messageBox, which passes the text through withPathBreaks and forces plain text; questionBox
 * builds on it, and question reads the answer from the role of the clicked button. All calls block
 * until the user answers.
 */
#include "ui/qtdialogs.h"

#include "ui/pathbreaks.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

QString QtDialogs::chooseDirectory(QWidget* parent, const QString& title, const QString& startFolder) {
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // For example, a start folder /Games/Profile opens the dialog in /Games with Profile selected,
    // so Return picks it again.
    if (!startFolder.isEmpty()) {
        // The folder's parent, with the folder itself selected.
        const QFileInfo folder(startFolder);
        dialog.setDirectory(folder.absolutePath());
        dialog.selectFile(folder.fileName());
    }
    // A cancelled dialog gives an empty string, which callers read as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::openFile(QWidget* parent, const QString& title, const QString& filter, const QString& startFolder) {
    return QFileDialog::getOpenFileName(parent, title, startFolder, filter);
}

QString QtDialogs::saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                            const QString& defaultSuffix, const QString& startFolder) {
    QFileDialog dialog(parent, title, startFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!proposedName.isEmpty())
        dialog.selectFile(startFolder.isEmpty() ? proposedName : QDir(startFolder).filePath(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::unique_ptr<QMessageBox> QtDialogs::messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                   const QString& text) {
    // Messages quote paths and file contents, so they are never read as rich text; a long path wraps at its
    // separators.
    auto box = std::make_unique<QMessageBox>(icon, title, withPathBreaks(text), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    messageBox(parent, QMessageBox::Critical, title, text)->exec();
}

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    messageBox(parent, QMessageBox::Information, title, text)->exec();
}

std::unique_ptr<QMessageBox> QtDialogs::questionBox(QWidget* parent, const QString& title, const QString& text,
                                                    const QString& acceptLabel) {
    auto box = messageBox(parent, QMessageBox::Question, title, text);
    // The OK button that messageBox added is removed, so only the accept button and Cancel remain.
    box->setStandardButtons(QMessageBox::NoButton);
    box->addButton(acceptLabel, QMessageBox::AcceptRole);
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    // Cancel is the safe answer, the one Return gives.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    return box;
}

bool QtDialogs::question(QWidget* parent, const QString& title, const QString& text, const QString& acceptLabel) {
    const std::unique_ptr<QMessageBox> box = questionBox(parent, title, text, acceptLabel);
    box->exec();
    // Escape clicks Cancel, so only a click on the accept button returns true.
    return box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
}

void QtDialogs::runModal(QDialog& dialog) {
    dialog.exec();
}
