// Long paths in boxes and the message bar wrap at their separators, never between a drive and its separator
// ("lock file C:" / "\users\root\..."), and a path copied from them is the path.
#include "ui/pathbreaks.h"
#include "ui/qtdialogs.h"

#include "support/printers.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kBreak = QString(QChar(0x200B));
const QString kJoiner = QString(QChar(0x2060));

TEST(PathBreaks, aBreakAfterEachSeparatorOfAPathButNotAfterTheDriveOrARoot) {
    const QString& j = kJoiner;
    const QString& b = kBreak;
    const std::pair<QString, QString> cases[] = {
        {u"the lock file C:\\users\\root\\Slotmark.lock is a folder."_s, u"the lock file C:"_s + j + u"\\"_s + j +
                                                                             u"users\\"_s + b + u"root\\"_s + b +
                                                                             u"Slotmark.lock is a folder."_s},
        {u"in /home/rick/.wine, ~/Games/Lutris"_s,
         u"in /"_s + j + u"home/"_s + b + u"rick/"_s + b + u".wine, ~/"_s + j + u"Games/"_s + b + u"Lutris"_s},
        {u"\\\\server\\share\\dir"_s, u"\\"_s + j + u"\\"_s + j + u"server\\"_s + b + u"share\\"_s + b + u"dir"_s},
        {u"„D:/Spiele/NFS“"_s, u"„D:"_s + j + u"/"_s + j + u"Spiele/"_s + b + u"NFS“"_s},
        {u"No path here: 3 keys, C: and folder\\"_s, u"No path here: 3 keys, C: and folder\\"_s},
        {u"a  two-space\ngap/x"_s, u"a  two-space\ngap/"_s + b + u"x"_s},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(withPathBreaks(text), expected) << text;
        EXPECT_EQ(withoutPathBreaks(withPathBreaks(text)), text);
    }
}

// The lines Qt makes of `text` at `width` in `font`, as a word-wrapped label lays it out.
QStringList wrapped(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

TEST(PathBreaks, anErrorBoxWrapsItsPathAtSeparatorsOnly) {
    const QString text = u"Cannot lock the files: the lock file C:\\users\\root\\AppData\\Local\\Slotmark\\Data\\"
                         u"Slotmark.lock is a folder, not a file. Please remove or rename it, then try again."_s;
    const auto box = QtDialogs::messageBox(nullptr, QMessageBox::Critical, u"Error"_s, text);
    auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), withPathBreaks(text));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    // Without the breaks, some width puts the drive at the end of a line: that width, and any other, with them.
    int badWidth = 0;
    for (int width = 80; width < 600 && badWidth == 0; ++width)
        for (const QString& line : wrapped(text, label->font(), width))
            if (line.trimmed().endsWith(u"C:"_s))
                badWidth = width;
    ASSERT_GT(badWidth, 0) << "no width breaks the plain text after its drive";
    for (int width = 80; width < 600; ++width) {
        const QStringList lines = wrapped(label->text(), label->font(), width);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString line = withoutPathBreaks(lines[i]);
            EXPECT_FALSE(line.trimmed().endsWith(u"C:"_s)) << width << ": " << line;
            EXPECT_TRUE(line.endsWith(u' ') || line.endsWith(u'\\') || line.endsWith(u','))
                << width << ": a line ends inside a word: " << line;
        }
    }
}

TEST(PathBreaks, aPathCopiedFromABoxIsThePath) {
    const QString path = u"C:\\users\\root\\Slotmark.lock"_s;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(withPathBreaks(path));
    QCoreApplication::processEvents();
    EXPECT_EQ(clipboard->text(), path);
}

} // namespace
