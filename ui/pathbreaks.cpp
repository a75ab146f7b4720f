/*
 * Puts invisible break and no-break characters into words that hold path separators, so
 * word-wrapped labels break a long path only after its separators. withPathBreaks() is the entry
 * point. Once an application object exists, its first call also connects the clipboard's change
 * signals, so copied text holding either character is rewritten through withoutPathBreaks().
 */
#include "ui/pathbreaks.h"

#include "base/winpath.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

constexpr QChar kBreak = QChar(0x200B);  // zero-width space: a line may break here
constexpr QChar kJoiner = QChar(0x2060); // word joiner: it may not

void cleanClipboard(QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text(mode);
    // This check also ends the loop that setText() starts: the cleaned text fires the signal again
    // but no longer holds either character.
    if (text.contains(kBreak) || text.contains(kJoiner))
        clipboard->setText(withoutPathBreaks(text), mode);
}

void keepClipboardClean() {
    // If there is no application yet, the flag stays false so a later call tries again.
    static bool connected = false;
    if (connected || !QGuiApplication::instance())
        return;
    connected = true;
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [] { cleanClipboard(QClipboard::Clipboard); });
    QObject::connect(clipboard, &QClipboard::selectionChanged, clipboard,
                     [] { cleanClipboard(QClipboard::Selection); });
}

bool isSpace(QChar c) {
    return c.isSpace();
}

} // namespace

QString withPathBreaks(const QString& text) {
    keepClipboardClean();
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype wordStart = 0;
    while (wordStart < text.size()) {
        qsizetype wordEnd = wordStart;
        while (wordEnd < text.size() && !isSpace(text[wordEnd]))
            ++wordEnd;
        const QStringView word = QStringView(text).sliced(wordStart, wordEnd - wordStart);
        for (qsizetype i = 0; i < word.size(); ++i) {
            out.append(word[i]);
            // Nothing is added after a word's last character, so a trailing separator gets no
            // break.
            if (i + 1 == word.size())
                break;
            const bool separator = winpath::isSeparator(word[i]);
            if (word[i] == u':' && winpath::isSeparator(word[i + 1]) && i > 0 && word[i - 1].isLetter()) {
                out.append(kJoiner); // "C:" stays with its separator
            } else if (separator) {
                // A root ("/", "~/", "C:\", "\\") stays with what follows it; any other separator may end a line.
                const bool root = i == 0 || (i == 1 && word[0] == u'~') || word[i - 1] == u':' ||
                                  winpath::isSeparator(word[i - 1]) || winpath::isSeparator(word[i + 1]);
                // For example, "C:\Users\rick" gets a joiner after the colon and after the first
                // "\", and a break after "Users\". "/usr/bin" gets a joiner after the leading "/"
                // and a break after "usr/".
                out.append(root ? kJoiner : kBreak);
            }
        }
        // The spaces between words, as they are.
        qsizetype next = wordEnd;
        // Whitespace is copied unchanged and never gets a mark.
        while (next < text.size() && isSpace(text[next]))
            out.append(text[next++]);
        wordStart = next;
    }
    return out;
}

QString withoutPathBreaks(QString text) {
    text.remove(kBreak);
    text.remove(kJoiner);
    return text;
}
