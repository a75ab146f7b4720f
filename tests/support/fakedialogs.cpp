/*
 * Stands in for the program's dialogs so tests can run them without a person. Each override first
 * records what it was asked as an Asked entry through ask, which then runs whileOpen. It then
 * answers from a scripted queue: directory, open and save take the next string from answers, and
 * question takes the next flag from questionAnswers. An empty queue gives Cancel. runModal shows
 * the real dialog, waits for it to take focus, runs modalScript and closes it if it is still open.
 */
#include "support/fakedialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>

#include <cstdio>

using namespace Qt::StringLiterals;

// An empty string is how the chooser methods report Cancel to their callers.
QString FakeDialogs::nextAnswer() {
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeDialogs::ask(Asked question) {
    asked.push_back(std::move(question));
    if (whileOpen) {
        // whileOpen gets a copy because it may open another dialog. That dialog's push_back can
        // reallocate the vector and leave a reference to back() dangling.
        const Asked now = asked.back();
        whileOpen(now);
    }
}

QStringList FakeDialogs::errors() const {
    QStringList texts;
    for (const Asked& a : asked)
        if (a.kind == u"error"_s)
            texts.append(a.text);
    return texts;
}

QStringList FakeDialogs::kinds() const {
    QStringList list;
    for (const Asked& a : asked)
        list.append(a.kind);
    return list;
}

QString FakeDialogs::chooseDirectory(QWidget*, const QString& title, const QString& startFolder) {
    // The braces fill Asked in field order: kind, title, filter, proposedName, defaultSuffix,
    // text, startFolder, then acceptLabel.
    ask({u"directory"_s, title, {}, {}, {}, {}, startFolder});
    return nextAnswer();
}

QString FakeDialogs::openFile(QWidget*, const QString& title, const QString& filter, const QString& startFolder) {
    ask({u"open"_s, title, filter, {}, {}, {}, startFolder});
    return nextAnswer();
}

QString FakeDialogs::saveFile(QWidget*, const QString& title, const QString& filter, const QString& proposedName,
                              const QString& defaultSuffix, const QString& startFolder) {
    ask({u"save"_s, title, filter, proposedName, defaultSuffix, {}, startFolder});
    return nextAnswer();
}

void FakeDialogs::error(QWidget*, const QString& title, const QString& text) {
    ask({u"error"_s, title, {}, {}, {}, text, {}});
    if (printErrors)
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
}

void FakeDialogs::information(QWidget*, const QString& title, const QString& text) {
    ask({u"information"_s, title, {}, {}, {}, text, {}});
}

bool FakeDialogs::question(QWidget*, const QString& title, const QString& text, const QString& acceptLabel) {
    ask({u"question"_s, title, {}, {}, {}, text, {}, acceptLabel});
    // With no scripted answer left, the question counts as cancelled.
    if (questionAnswers.empty())
        return false;
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

void FakeDialogs::runModal(QDialog& dialog) {
    ask({u"modal"_s, dialog.windowTitle(), {}, {}, {}, {}, {}});
    dialog.show();
    // As exec() would: the dialog has the focus before the user acts.
    const QDeadlineTimer deadline(5000);
    auto focused = [&dialog] {
        return dialog.isActiveWindow() && QApplication::focusWidget() &&
               QApplication::focusWidget()->window() == &dialog;
    };
    // Each round processes events for at most 20 ms, until focus lands or the 5 s deadline passes.
    while (!focused() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A dialog that never got focus is counted rather than failed here, so the test decides.
    if (!focused())
        ++unfocusedModals;
    if (modalScript)
        modalScript(dialog);
    // Rejecting it here keeps a dialog the script left open from staying on screen after the call.
    if (dialog.isVisible())
        dialog.reject();
}
