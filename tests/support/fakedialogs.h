#pragma once

#include "ui/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Answers every dialog from a script and records what it was asked. Shared by the tests, the benchmarks and the
// Windows smoke test.
class FakeDialogs final : public Dialogs {
  public:
    struct Asked {
        QString kind; // "directory", "open", "save", "error", "information", "question", "modal"
        QString title;
        QString filter;
        QString proposedName;
        QString defaultSuffix;
        QString text;
        QString startFolder;
        QString acceptLabel{}; // of a question
    };

    // Answers for the directory, open and save dialogs, in the order they are asked; none left means Cancel.
    std::deque<QString> answers;
    // Answers for questions, in order: true for the question's own button; none left means Cancel.
    std::deque<bool> questionAnswers;
    // Runs while each dialog is open (before it answers), as the user would take time to answer: a test may change
    // files and let the event loop run here, as a real dialog's own event loop would.
    std::function<void(const Asked&)> whileOpen;
    // Runs while a modal child window is shown; the window is closed afterwards if still open.
    std::function<void(QDialog&)> modalScript;
    std::vector<Asked> asked;
    // Modal windows that never got the keyboard focus, as exec() would give it (a test checks there are none).
    int unfocusedModals = 0;
    // Also prints every error box to stderr (for programs without a test framework).
    bool printErrors = false;

    QStringList errors() const;
    QStringList kinds() const;
    const Asked& last() const { return asked.back(); }

    QString chooseDirectory(QWidget* parent, const QString& title, const QString& startFolder) override;
    QString openFile(QWidget* parent, const QString& title, const QString& filter, const QString& startFolder) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                     const QString& defaultSuffix, const QString& startFolder) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text, const QString& acceptLabel) override;
    void runModal(QDialog& dialog) override;

  private:
    QString nextAnswer();
    void ask(Asked asked);
};
