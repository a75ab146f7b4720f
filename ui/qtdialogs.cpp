#include "ui/qtdialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

QString QtDialogs::chooseDirectory(QWidget* parent, const QString& title) {
    return QFileDialog::getExistingDirectory(parent, title);
}

QString QtDialogs::openFile(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString QtDialogs::saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                            const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

namespace {

// Messages quote paths and file contents, so they are never read as rich text.
void messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    messageBox(parent, QMessageBox::Critical, title, text);
}

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    messageBox(parent, QMessageBox::Information, title, text);
}

void QtDialogs::runModal(QDialog& dialog) {
    dialog.exec();
}
