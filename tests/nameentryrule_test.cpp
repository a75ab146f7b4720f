/*
 * Tests the rule for names typed into a line edit. inputCallback judges one change from the
 * changed text and the whole proposed value. attachNameEntryRule applies that rule to typing,
 * pasting and backspace in a QLineEdit. A change passes when its first character is a letter,
 * digit, number or underscore of any script, and no more than 32 code points are involved.
 * Replacing a selection is judged as a removal and then an insertion. setEntryTextUnchecked sets
 * text without the rule, but later edits are still judged.
 */
#include "ui/nameentryrule.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The changed text's first character decides its kind, and both lengths count. So 33 changed
// characters are refused even when the proposed value has only 10.
TEST(InputCallback, judgesFirstCharacterAndLengths) {
    struct Case {
        QString changed;
        QString proposed;
        bool accepted;
    };
    const Case cases[] = {
        {u"_"_s, u"_"_s, true},
        {u"7"_s, u"7"_s, true},
        {u"\u00e9"_s, u"\u00e9"_s, true},         // letter of another script
        {u"\u0661"_s, u"\u0661"_s, true},         // Arabic-Indic digit
        {u"\u00bd"_s, u"\u00bd"_s, true},         // numeric: one half
        {u"\u2167"_s, u"\u2167"_s, true},         // letter number: Roman eight
        {u"\U00020000"_s, u"\U00020000"_s, true}, // CJK beyond the BMP
        {u" "_s, u" "_s, false},
        {u"-"_s, u"-"_s, false},
        {u"A B-C"_s, u"A B-C"_s, true}, // only the first character counts
        {u"-ABC"_s, u"-ABC"_s, false},
        {u"a"_s, QString(32, u'x'), true},
        {u"a"_s, QString(33, u'x'), false},
        {QString(33, u'a'), QString(10, u'x'), false},
        {u"a"_s, u"\U0001F600"_s.repeated(20), true}, // 20 code points in 40 UTF-16 units
    };
    for (const Case& c : cases)
        EXPECT_EQ(inputCallback(c.changed, c.proposed), c.accepted) << c.changed.toStdString();
}

// The line edit is shown and focused so that QTest key clicks reach it. paste goes through the
// system clipboard, replacing its text.
class NameEntry : public ::testing::Test {
  protected:
    QLineEdit entry;
    void SetUp() override {
        attachNameEntryRule(&entry);
        entry.show();
        entry.setFocus();
    }
    void type(const QString& text) { QTest::keyClicks(&entry, text); }
    void backspace() { QTest::keyClick(&entry, Qt::Key_Backspace); }
    void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        entry.paste();
    }
};

TEST_F(NameEntry, typingFollowsTheRule) {
    // The space and the hyphen are each refused as lone typed characters.
    type(u"ab_7 -c"_s);
    EXPECT_EQ(entry.text(), u"ab_7c"_s);
    entry.clear();
    type(QString(40, u'x'));
    // Typing stops at 32 characters.
    EXPECT_EQ(entry.text(), QString(32, u'x'));
}

TEST_F(NameEntry, pasteIsJudgedByItsFirstCharacter) {
    // A paste is a single change judged by its first character, so "A B-C" passes whole and "-ABC"
    // is refused whole.
    paste(u"A B-C"_s);
    EXPECT_EQ(entry.text(), u"A B-C"_s);
    entry.clear();
    paste(u"-ABC"_s);
    EXPECT_EQ(entry.text(), QString());
}

TEST_F(NameEntry, deletionIsJudgedByTheRemovedCharacter) {
    setEntryTextUnchecked(&entry, u"MY-CAR"_s);
    entry.setCursorPosition(3);
    // A backspace at position 3 would remove "-" and is refused, while at position 6 it removes
    // "R" and passes.
    backspace(); // would remove "-"
    EXPECT_EQ(entry.text(), u"MY-CAR"_s);
    entry.setCursorPosition(6);
    backspace(); // removes "R"
    EXPECT_EQ(entry.text(), u"MY-CA"_s);
}

TEST_F(NameEntry, programTextBypassesTheRuleButLaterEditsDoNot) {
    const QString forty = u"ABCDEFGH"_s + QString(32, u'z');
    setEntryTextUnchecked(&entry, forty);
    EXPECT_EQ(entry.text(), forty);
    entry.end(false);
    // The program's 40-character value stays, but a backspace proposes 39 and is refused. Removing
    // the first eight leaves exactly 32, which passes.
    backspace(); // proposed value still 39 characters
    EXPECT_EQ(entry.text(), forty);
    entry.setSelection(0, 8);
    backspace(); // removes "ABCDEFGH", 32 remain
    EXPECT_EQ(entry.text(), QString(32, u'z'));
}

TEST_F(NameEntry, typingOverASelectionIsADeletionThenAnInsertion) {
    setEntryTextUnchecked(&entry, u"AB-CD"_s);
    entry.setSelection(2, 2); // "-C"
    // Here the removal "-C" starts with "-" and is refused. Over "B-" the removal starts with a
    // letter, and the typed "-" fails as an insertion.
    type(u"x"_s);
    EXPECT_EQ(entry.text(), u"AB-CD"_s);
    entry.setSelection(1, 2); // "B-"
    type(u"x"_s);
    EXPECT_EQ(entry.text(), u"AxCD"_s);
    entry.setSelection(0, 1);
    type(u"-"_s);
    EXPECT_EQ(entry.text(), u"AxCD"_s);
}

TEST_F(NameEntry, replacingASelectionJudgesTheWholeSelectionAndTheWholeNewText) {
    struct Case {
        QString before;
        int selectionStart, selectionLength;
        QString pasted;
        QString after;
    };
    const Case cases[] = {
        {u"A-B"_s, 1, 2, u"-C"_s, u"A-B"_s}, // the removal "-B" begins with "-": refused
        {u"AB"_s, 0, 2, u"A-"_s, u"A-"_s},   // removal "AB" and insertion "A-" both begin with a letter
        {u"xAB"_s, 1, 2, u"A_"_s, u"xA_"_s},
    };
    for (const Case& c : cases) {
        setEntryTextUnchecked(&entry, c.before);
        entry.setSelection(c.selectionStart, c.selectionLength);
        paste(c.pasted);
        EXPECT_EQ(entry.text(), c.after) << c.before.toStdString() << " / " << c.pasted.toStdString();
    }
    // A selection made with the keyboard counts the same way.
    setEntryTextUnchecked(&entry, u"A-B"_s);
    // End followed by two Shift+Left selects "-B", the same refused removal as in the first case.
    entry.end(false);
    QTest::keyClick(&entry, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&entry, Qt::Key_Left, Qt::ShiftModifier);
    paste(u"-C"_s);
    EXPECT_EQ(entry.text(), u"A-B"_s);
}

TEST_F(NameEntry, repeatedCharactersAreJudgedWhereTheCursorWas) {
    setEntryTextUnchecked(&entry, u"a--a"_s);
    entry.setCursorPosition(4);
    // The character judged is taken from the cursor's place, not from the first equal character in
    // the text.
    backspace();
    EXPECT_EQ(entry.text(), u"a--"_s);
    setEntryTextUnchecked(&entry, u"aa"_s);
    entry.setCursorPosition(1);
    type(u"a"_s);
    EXPECT_EQ(entry.text(), u"aaa"_s);
}

} // namespace
