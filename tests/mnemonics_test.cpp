// Keyboard mnemonics in English and in every translation: Slotmark's buttons, the Tools menu and the dialogs' buttons
// each have one, no two alike within one window, menu or dialog (Qt's own buttons there included, in any desktop
// theme), and assistive tools hear the texts without the "&".
#include "support/windowfixture.h"
#include "translations/language.h"
#include "ui/qtdialogs.h"
#include "ui/restoredialog.h"
#include "ui/xnamedialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// What one mnemonic stands for: the text it was found in.
using Taken = QMap<QString, QString>;

QString mnemonicOf(const QString& text) {
    return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText);
}

// The letter a mnemonic underlines, as written in the text ("a" in "Zapisz slot j&ako...").
QChar underlinedLetter(const QString& text) {
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2))
        if (text.at(i + 1) != u'&')
            return text.at(i + 1);
    return {};
}

// Lower-case letters whose descender, hook or cedilla hides the underline drawn below them.
bool hidesUnderline(QChar letter) {
    return QStringView(u"gjpqyąęçşţ").contains(letter);
}

// Each text's mnemonic, none taken twice and none on a letter that hides its underline; `texts` that must have one
// are marked with `needed`.
void expectDistinct(const QStringList& texts, const QString& where, Taken taken = {}, const QStringList& needed = {}) {
    for (const QString& text : texts) {
        const QString key = mnemonicOf(text);
        if (key.isEmpty()) {
            EXPECT_FALSE(needed.contains(text)) << where << ": \"" << text << "\" has no mnemonic";
            continue;
        }
        EXPECT_FALSE(hidesUnderline(underlinedLetter(text)))
            << where << ": the underline of \"" << text << "\" disappears into its letter";
        EXPECT_FALSE(taken.contains(key))
            << where << ": \"" << text << "\" and \"" << taken.value(key) << "\" both take " << key;
        taken.insert(key, text);
    }
}

QStringList buttonTexts(const QWidget* window) {
    QStringList texts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts.append(button->text());
    return texts;
}

void expectAccessibleNamesWithoutAmpersand(QWidget* window, const QString& where) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        EXPECT_FALSE(name.contains(u'&')) << where << ": " << name;
        EXPECT_EQ(name, QString(button->text()).remove(u'&')) << where;
    }
}

// The Cancel button of a desktop theme that gives its standard buttons mnemonics (GNOME's): Qt shows it beside
// Slotmark's own buttons in the restore dialog and the question box.
QString themesCancel() {
    return QCoreApplication::translate("QGnomeTheme", "&Cancel");
}

class Mnemonics : public WindowTest, public ::testing::WithParamInterface<QString> {
  protected:
    void SetUp() override {
        if (GetParam() != u"en"_s)
            installTranslations(*QCoreApplication::instance(), QLocale(GetParam()));
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QString where(const char* what) const { return GetParam() + u' ' + QString::fromLatin1(what); }
};

TEST_P(Mnemonics, noTwoAlikeInTheWindowItsMenusOrItsDialogs) {
    // The window: its buttons, beside Alt+T of the Tools button.
    QStringList editorButtons;
    for (const char* name : {"nameSaveBtn", "nameSaveAsBtn", "nameImportPresetBtn", "nameRestoreBackupBtn"})
        editorButtons.append(child<QPushButton>(name)->text());
    expectDistinct(buttonTexts(window.get()), where("main window"), {{u"Alt+T"_s, u"Tools (Alt+T)"_s}}, editorButtons);
    expectAccessibleNamesWithoutAmpersand(window.get(), where("main window"));

    QStringList tools;
    for (const QAction* action : child<QToolButton>("toolsMenuBtn")->menu()->actions())
        if (!action->isSeparator())
            tools.append(action->text());
    expectDistinct(tools, where("Tools menu"), {}, tools);

    const QString folder = makeProfile(u"profile"_s, {{u"00.bin"_s, presetBytes("GTI", "name", 1)},
                                                      {u"00_2024-01-01 10-00-00.bak"_s, presetBytes("GTI", "", 2)}});
    openFolder(folder);
    select(0);
    QStringList restoreButtons;
    dialogs.modalScript = [&](QDialog& d) {
        restoreButtons = buttonTexts(&d);
        expectAccessibleNamesWithoutAmpersand(&d, where("restore dialog"));
    };
    window->restoreBackup();
    ASSERT_EQ(dialogs.kinds().constLast(), u"modal"_s);
    expectDistinct(restoreButtons + QStringList{themesCancel()}, where("restore dialog"), {},
                   {QCoreApplication::translate("RestoreDialog", "&Restore")});

    serpreset::SerPreset preset;
    preset.presetChunk = {"lead", "XNAME", "front", "veh", ""};
    preset.xname = u"XNAME"_s;
    XnameDialog xname(u"source.bin"_s, preset, QString(), dialogs, window.get());
    expectDistinct(buttonTexts(&xname), where("XNAME dialog"), {}, buttonTexts(&xname));
    expectAccessibleNamesWithoutAmpersand(&xname, where("XNAME dialog"));

    // The question before Save slot writes into a slot that holds another preset now.
    const QString save = QCoreApplication::translate("MainWindow", "&Save");
    const auto box = QtDialogs::questionBox(window.get(), u"title"_s, u"text"_s, save);
    expectDistinct(buttonTexts(box.get()) + QStringList{themesCancel()}, where("question"), {}, {save});
}

INSTANTIATE_TEST_SUITE_P(EnglishAndEach, Mnemonics, ::testing::ValuesIn(QStringList{u"en"_s} + translatedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

// A folder's name with an "&" is shown with it in the Open folder button's menu, not made into a mnemonic.
TEST_F(WindowTest, aProfileNameWithAnAmpersandIsShownWithIt) {
    const QString folder = makeProfile(u"Fast & Furious"_s, {{u"00.bin"_s, presetBytes("GTI", "name", 1)}});
    openFolder(folder);
    QMenu* menu = child<QToolButton>("openFilesFolderBtn")->menu();
    emit menu->aboutToShow();
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled()) // not a group's title
            entries.append(action->text());
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.constFirst().startsWith(u"Fast && Furious \u2014 "_s)) << entries.join(u" | "_s).toStdString();
    EXPECT_TRUE(mnemonicOf(entries.constFirst()).isEmpty());
}

} // namespace
