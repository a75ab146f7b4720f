#include "ui/nameentryrule.h"

#include <QLineEdit>

#include <optional>

namespace {

qsizetype codePoints(const QString& text) {
    return text.toUcs4().size();
}

bool qualifies(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return c == U'_';
    }
}

struct Edit {
    qsizetype at = 0;
    QString removed;
    QString inserted;
};

// What changed between `before` and `after`. The cursor ends behind inserted text and at the start of removed
// text, which settles where the change was when neighbouring characters repeat; edits that move the cursor
// elsewhere (undo, drops) fall back to the longest common prefix and suffix.
Edit difference(const QString& before, const QString& after, qsizetype cursor) {
    auto commonPrefix = [&](qsizetype limitBefore, qsizetype limitAfter) {
        qsizetype p = 0;
        while (p < limitBefore && p < limitAfter && before[p] == after[p])
            ++p;
        return p;
    };
    const qsizetype tail = after.size() - cursor;
    if (cursor >= 0 && tail >= 0 && tail <= before.size() && before.endsWith(QStringView(after).mid(cursor))) {
        const qsizetype beforeEnd = before.size() - tail;
        const qsizetype p = commonPrefix(beforeEnd, cursor);
        return {p, before.mid(p, beforeEnd - p), after.mid(p, cursor - p)};
    }
    const qsizetype p = commonPrefix(before.size(), after.size());
    qsizetype s = 0;
    while (s < before.size() - p && s < after.size() - p &&
           before[before.size() - 1 - s] == after[after.size() - 1 - s])
        ++s;
    return {p, before.mid(p, before.size() - p - s), after.mid(p, after.size() - p - s)};
}

// Typing or pasting over a selection replaces exactly the selected text: the edit is that removal and that
// insertion, even where the inserted text shares characters with the removed one ("-B" by "-C" removes "-B").
std::optional<Edit> selectionReplacement(const QString& before, const QString& after, qsizetype start,
                                         qsizetype length) {
    if (length <= 0 || start < 0 || start + length > before.size())
        return std::nullopt;
    const qsizetype kept = before.size() - length;
    if (after.size() < kept || !after.startsWith(QStringView(before).left(start)) ||
        !after.endsWith(QStringView(before).mid(start + length)))
        return std::nullopt;
    return Edit{start, before.mid(start, length), after.mid(start, after.size() - kept)};
}

} // namespace

bool inputCallback(const QString& changedText, const QString& proposedValue) {
    if (codePoints(proposedValue) > kNameEntryMaxChars || codePoints(changedText) > kNameEntryMaxChars)
        return false;
    const auto first = changedText.toUcs4();
    return !first.isEmpty() && qualifies(first.front());
}

NameEntryValidator::NameEntryValidator(QLineEdit* entry) : QValidator(entry), m_accepted(entry->text()) {
    connect(entry, &QLineEdit::textChanged, this, [this](const QString& text) { m_accepted = text; });
    // The selection as it was before an edit: by the time an edit is judged, the entry has already dropped it.
    connect(entry, &QLineEdit::selectionChanged, this, [this, entry] {
        m_selectionStart = entry->selectionStart();
        m_selectionLength = entry->selectionLength();
    });
}

QValidator::State NameEntryValidator::validate(QString& input, int& pos) const {
    if (m_bypass || input == m_accepted)
        return Acceptable;
    const Edit edit = selectionReplacement(m_accepted, input, m_selectionStart, m_selectionLength)
                          .value_or(difference(m_accepted, input, pos));
    // Replacing a selection is a deletion followed by an insertion; both must pass.
    if (!edit.removed.isEmpty()) {
        const QString afterRemoval = QString(m_accepted).remove(edit.at, edit.removed.size());
        if (!inputCallback(edit.removed, afterRemoval))
            return Invalid;
    }
    if (!edit.inserted.isEmpty() && !inputCallback(edit.inserted, input))
        return Invalid;
    return Acceptable;
}

void attachNameEntryRule(QLineEdit* entry) {
    entry->setValidator(new NameEntryValidator(entry));
}

void setEntryTextUnchecked(QLineEdit* entry, const QString& text) {
    auto* validator = qobject_cast<NameEntryValidator*>(const_cast<QValidator*>(entry->validator()));
    if (validator)
        validator->m_bypass = true;
    entry->setText(text);
    if (validator) {
        validator->m_bypass = false;
        validator->m_accepted = entry->text();
    }
}
