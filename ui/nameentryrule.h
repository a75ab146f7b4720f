#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

inline constexpr int kNameEntryMaxChars = 32;

// Judges one insertion or one deletion: `changedText` is what is inserted or removed, `proposedValue` the whole
// text after the edit. Refused when either is longer than 32 characters (code points); otherwise accepted
// exactly when the first changed character is a letter or number of any script, or "_".
bool inputCallback(const QString& changedText, const QString& proposedValue);

// Attaches the rule to an entry: every edit by keyboard, clipboard, drag or undo is split into its deletion
// and its insertion, and each is judged by inputCallback. A refused edit leaves the entry as it was.
void attachNameEntryRule(QLineEdit* entry);

// Puts program text into an entry that carries the rule, bypassing it (the text may be any length).
void setEntryTextUnchecked(QLineEdit* entry, const QString& text);

class NameEntryValidator final : public QValidator {
    Q_OBJECT
  public:
    explicit NameEntryValidator(QLineEdit* entry);
    State validate(QString& input, int& pos) const override;

  private:
    friend void setEntryTextUnchecked(QLineEdit*, const QString&);
    QString m_accepted; // the entry's text before the edit being judged
    qsizetype m_selectionStart = -1;
    qsizetype m_selectionLength = 0;
    bool m_bypass = false;
};
