// Slotmark in each of its languages: every text translated, with the placeholders and mnemonics of its source and
// its keys as Qt writes them in that language, the language chosen from the system's, Qt's file dialogs in the same
// words, local dates and sizes, and the main window and both dialogs laid out without a cut text at their smallest
// size.
#include "support/windowfixture.h"
#include "translations/language.h"
#include "ui/restoredialog.h"
#include "ui/textlocale.h"
#include "ui/xnamedialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// One translated text; a text counted with %n gives one Message per plural form, each with `forms` set to the
// number of forms its translation has.
struct Message {
    QString context, source, translation;
    bool finished = false;
    int forms = 1;
};

std::vector<Message> messagesOf(const QString& language) {
    QFile file(QStringLiteral(SLOTMARK_SOURCE_DIR "/translations/slotmark_") + language + u".ts"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    bool numerus = false;
    std::size_t firstForm = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name"_s)
            context = xml.readElementText();
        else if (xml.name() == u"message"_s) {
            messages.push_back({context, {}, {}, false});
            numerus = xml.attributes().value(u"numerus"_s) == u"yes"_s;
        } else if (xml.name() == u"source"_s)
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation"_s) {
            messages.back().finished = xml.attributes().value(u"type"_s).isEmpty();
            firstForm = messages.size() - 1;
            if (!numerus)
                messages.back().translation = xml.readElementText();
        } else if (xml.name() == u"numerusform"_s) {
            if (!messages.back().translation.isEmpty())
                messages.push_back(messages.back());
            messages.back().translation = xml.readElementText();
            for (std::size_t i = firstForm; i < messages.size(); ++i)
                messages[i].forms = static_cast<int>(messages.size() - firstForm);
        }
    }
    EXPECT_FALSE(xml.hasError()) << language << ": " << xml.errorString();
    return messages;
}

// What a translation must carry over from its source: the placeholders and the mnemonic markers.
QStringList markers(const QString& text) {
    static const QRegularExpression marker(u"%\\d|&"_s);
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// The keys a source text names: "Ctrl+Shift+S" in "Save slot as... (Ctrl+Shift+S)", "Ctrl-Shift-C".
QStringList keysNamedIn(const QString& text) {
    static const QRegularExpression keys(u"\\b(?:Ctrl|Alt)(?:[+-]Shift)?[+-][A-Z]\\b"_s);
    QStringList found;
    for (auto it = keys.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

void removeTranslations() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Slotmark speaks `language` (with Qt's translations and Slotmark's words for Qt's dialogs) while it lives.
class SpeakingLanguage {
  public:
    explicit SpeakingLanguage(const QString& language) {
        installTranslations(*QCoreApplication::instance(), QLocale(language));
    }
    ~SpeakingLanguage() { removeTranslations(); }
    SpeakingLanguage(const SpeakingLanguage&) = delete;
    SpeakingLanguage& operator=(const SpeakingLanguage&) = delete;
};

// Keys as Qt writes them in the language installed: "Strg+Umschalt+S" in German.
QString nativeKeys(const QString& portable) {
    return QKeySequence(QString(portable).replace(u'-', u'+'), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

class Languages : public ::testing::TestWithParam<QString> {};

TEST_P(Languages, everyTextIsTranslatedAndKeepsItsPlaceholdersMnemonicsAndKeys) {
    const auto messages = messagesOf(GetParam());
    ASSERT_GT(messages.size(), 100u);
    const SpeakingLanguage speaking(GetParam());
    // The forms Qt's rules give each language: Russian, Polish and Czech count in three (1, 2-4, 5 and more),
    // Hungarian and Turkish in one (a noun after a number stays singular), the others in two.
    const QMap<QString, int> formsOf{{u"ru"_s, 3}, {u"pl"_s, 3}, {u"cs"_s, 3}, {u"hu"_s, 1}, {u"tr"_s, 1}};
    const int pluralForms = formsOf.value(GetParam(), 2);
    for (const Message& m : messages) {
        const QString where = m.context + u": "_s + m.source;
        if (m.source.contains(u"%n"_s)) {
            EXPECT_EQ(m.forms, pluralForms) << where;
        }
        EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << where << " is not translated";
        EXPECT_EQ(markers(m.translation), markers(m.source)) << where << " -> " << m.translation;
        EXPECT_EQ(m.translation.count(u'\n'), m.source.count(u'\n')) << where << " -> " << m.translation;
        // The keys as the language's Qt menus show them.
        for (const QString& keys : keysNamedIn(m.source)) {
            const QString native = nativeKeys(keys);
            if (keys.contains(u'-'))
                EXPECT_EQ(m.translation, native) << where;
            else
                EXPECT_TRUE(m.translation.contains(u'(' + native + u')'))
                    << where << " -> " << m.translation << ", not " << native;
        }
    }
}

// Qt's German translation is loaded with Slotmark's: the keys are written as the Qt menus beside them write theirs.
TEST(GermanKeys, saveSlotsTooltipAndTheToolsMenuWriteKeysAsQtsGermanDoes) {
    const SpeakingLanguage german(u"de"_s);
    ASSERT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText), u"Strg+S"_s);
    TemporaryWorkingDir cwd;
    FakeDialogs dialogs;
    ProfileState profile;
    PresetRegistry registry(PresetRegistry::kFileName, {});
    UserDirPaths dirs;
    MainWindow window(profile, registry, dirs, dialogs);
    EXPECT_EQ(window.findChild<QPushButton*>(u"nameSaveBtn"_s)->toolTip(), u"Preset speichern (Strg+S)"_s);
    EXPECT_EQ(window.findChild<QPushButton*>(u"nameSaveAsBtn"_s)->toolTip(),
              u"Slot speichern unter... ("_s +
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toString(QKeySequence::NativeText) + u')');
    const QAction* change = window.findChild<QAction*>(u"changeXnameAction"_s);
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->text().endsWith(
        u'\t' + QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText)))
        << change->text().toStdString();
}

TEST_P(Languages, isChosenFromTheSystemsLanguagesAndWritesDatesAsItsLanguage) {
    QCoreApplication& app = *QCoreApplication::instance();
    const QString language = GetParam();
    EXPECT_EQ(installTranslations(app, QLocale(language)), language);
    EXPECT_NE(QCoreApplication::translate("MainWindow", "Save slot"), u"Save slot"_s);
    ASSERT_TRUE(TextLocale::current().has_value()) << "the translation names no locale";
    EXPECT_EQ(TextLocale::current()->language(), QLocale(language).language());
    removeTranslations();
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Save slot"), u"Save slot"_s);
}

INSTANTIATE_TEST_SUITE_P(Each, Languages, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(LanguageChoice, englishOrALanguageWithoutTranslationGetsNone) {
    for (const char* name : {"en_US", "sv_SE", "ja_JP"})
        EXPECT_EQ(installTranslations(*QCoreApplication::instance(), QLocale(QString::fromLatin1(name))), QString())
            << name;
}

// Every text of a window fits where it stands, at the window's smallest size.
void expectNoCutText(QWidget* window, const QString& where) {
    QCoreApplication::processEvents();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->objectName() == u"statusLabel"_s)
            continue;
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << where << ": the lines of \"" << label->text() << "\" are cut";
            continue;
        }
        for (const QString& line : label->text().split(u'\n'))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
                << where << ": the label \"" << line << "\" is cut";
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty() || qobject_cast<QToolButton*>(button))
            continue;
        EXPECT_GE(button->width(), button->sizeHint().width())
            << where << ": the button \"" << button->text() << "\" is cut";
    }
}

class LanguageLayout : public WindowTest, public ::testing::WithParamInterface<QString> {
  protected:
    void SetUp() override {
        installTranslations(*QCoreApplication::instance(), QLocale(GetParam()));
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        removeTranslations();
    }
};

TEST_P(LanguageLayout, mainWindowAndBothDialogsShowEveryTextWhole) {
    const QString folder = makeProfile(u"profile"_s, {{u"00.bin"_s, presetBytes("GTI", "name", 1)},
                                                      {u"00_2024-01-01 10-00-00.bak"_s, presetBytes("GTI", "", 2)}});
    openFolder(folder);
    select(0);
    window->resize(window->minimumSize());
    EXPECT_GE(window->minimumWidth(), 425);
    EXPECT_GE(window->minimumHeight(), 300);
    expectNoCutText(window.get(), GetParam() + u" main window"_s);
    EXPECT_NE(child<QPushButton>("nameSaveBtn")->text(), u"&Save slot"_s) << "not translated";
    // A whole line of a typical slot shows in the list, however wide the buttons beside it are.
    EXPECT_GE(list()->viewport()->width(), list()->fontMetrics().horizontalAdvance(MainWindow::typicalSlotLine()))
        << "the slot list at the window's smallest size";

    serpreset::SerPreset preset;
    preset.presetChunk = {"lead", "XNAME", "front", "veh", ""};
    preset.xname = u"XNAME"_s;
    {
        XnameDialog xname(u"source.bin"_s, preset, QString(), dialogs, window.get());
        xname.show();
        expectNoCutText(&xname, GetParam() + u" XNAME dialog"_s);
        // Wide enough for a title bar to show the whole title in bold, beside an icon and three buttons.
        QFont bold = xname.font();
        bold.setBold(true);
        EXPECT_GE(xname.width(), QFontMetrics(bold).horizontalAdvance(xname.windowTitle()) + 4 * 24)
            << "the XNAME dialog's title would be elided";
    }

    dialogs.modalScript = [](QDialog& d) {
        d.resize(d.minimumSize());
        expectNoCutText(&d, GetParam() + u" restore dialog"_s);
    };
    window->restoreBackup();
    EXPECT_EQ(dialogs.kinds().constLast(), u"modal"_s);
}

// The empty window's lines (profiles found, or where Slotmark looked) and the message bar with its action button,
// whole at the window's smallest size.
TEST_P(LanguageLayout, emptyWindowAndTheBarsActionShowEveryTextWhole) {
    const QString wine = u"home/.wine/drive_c/users/rick/Documents/NFS Most Wanted/"_s;
    makeProfile(wine + u"Rick"_s, {{u"00.bin"_s, presetBytes("GTI", "n", 1)}});
    makeProfile(wine + u"The longest profile name a player ever gave"_s, {{u"00.bin"_s, presetBytes("GTI", "n", 1)}});
    findProfilesInTestHome(*window);
    window->resize(window->minimumSize());
    auto* chooser = child<QWidget>("profileChooser");
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->findChildren<QPushButton*>(u"chooserOpenBtn"_s).size(), 2);
    expectNoCutText(window.get(), GetParam() + u" empty window with two profiles"_s);

    QDir(cwd.file(u"home"_s)).removeRecursively();
    QDir().mkpath(cwd.file(u"home/.wine"_s));
    QDir().mkpath(cwd.file(u"home/.local/share/Steam"_s));
    QDir().mkpath(cwd.file(u"home/Documents"_s));
    findProfilesInTestHome(*window);
    EXPECT_TRUE(chooser->findChildren<QPushButton*>(u"chooserOpenBtn"_s).isEmpty());
    expectNoCutText(window.get(), GetParam() + u" empty window without a profile"_s);

    // The folder goes away: the bar says so, with its Reload folder button.
    const QString folder = makeProfile(u"profile"_s, {{u"00.bin"_s, presetBytes("GTI", "n", 1)}});
    openFolder(folder);
    QDir(folder).removeRecursively();
    auto* bar = child<QWidget>("messageBar");
    waitUntil([&] { return bar->isVisible(); });
    ASSERT_TRUE(bar->isVisible());
    auto* action = bar->findChild<QPushButton*>(u"messageAction"_s);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isVisible());
    expectNoCutText(window.get(), GetParam() + u" message bar"_s);
}

INSTANTIATE_TEST_SUITE_P(Each, LanguageLayout, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

// The restore dialog writes dates, times and sizes as the language does; English keeps ISO dates and plain sizes.
class LocalDates : public WindowTest {
  protected:
    QStringList restoreLines(const QString& language) {
        const QString folder =
            makeProfile(u"profile"_s, {{u"00.bin"_s, presetBytes("GTI", "name", 1)},
                                       {u"00_2024-11-05 09-03-27.bak"_s, presetBytes("GTI", "older", 2, 1234)},
                                       {u"00_2024-11-05 09-03-27.081500.bak"_s, presetBytes("GTI", "newer", 3, 700)}});
        openFolder(folder);
        select(0);
        const SpeakingLanguage speaking(language);
        QStringList lines;
        dialogs.modalScript = [&lines](QDialog& d) {
            const QAbstractItemModel* backups = d.findChild<QListView*>(u"backupListbox"_s)->model();
            for (int i = 0; i < backups->rowCount(); ++i)
                lines.append(backups->index(i, 0).data().toString());
        };
        window->restoreBackup();
        return lines;
    }
};

TEST_F(LocalDates, aFrenchRestoreLineShowsAFrenchDateAndSize) {
    EXPECT_EQ(restoreLines(u"fr"_s), (QStringList{u"05/11/2024 09:03:27,081500   GTI (newer)   700 octets"_s,
                                                  u"05/11/2024 09:03:27   GTI (older)   1\u202f234 octets"_s}));
}

// Qt's short formats write two-digit years in German, Spanish and American English ("05.11.24"), and the hour
// without its leading zero in Spanish: every language gets four digits and two.
TEST(TextLocaleDates, eachLanguageWritesItsShortDateWithAFourDigitYearAndTheTimeWithSeconds) {
    struct Case {
        const char* locale;
        int microseconds;
        QString shown;
    };
    const Case cases[] = {
        {"de", 0, u"05.11.2024 09:03:27"_s},      {"de", 81500, u"05.11.2024 09:03:27,081500"_s},
        {"fr", 0, u"05/11/2024 09:03:27"_s},      {"es", 0, u"5/11/2024 09:03:27"_s},
        {"pt_BR", 0, u"05/11/2024 09:03:27"_s},   {"ru", 0, u"05.11.2024 09:03:27"_s},
        {"pl", 0, u"5.11.2024 09:03:27"_s},       {"en_US", 81500, u"11/5/2024 09:03:27.081500 AM"_s},
        {"fr_CA", 0, u"2024-11-05 09 h 03 27"_s}, // its quoted "h" is text, not the hour
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLocale::dateTime(QLocale(QString::fromLatin1(c.locale)), QDate(2024, 11, 5), QTime(9, 3, 27),
                                       c.microseconds),
                  c.shown)
            << c.locale;
}

TEST(TextLocaleDates, englishKeepsTheFormsOfItsTexts) {
    EXPECT_EQ(TextLocale::current(), std::nullopt);
    const SpeakingLanguage french(u"fr"_s);
    ASSERT_TRUE(TextLocale::current().has_value());
    EXPECT_EQ(TextLocale::current()->language(), QLocale::French);
}

// Every text a file dialog shows, as the user sees it: labels, buttons and their tooltips, the menu entries, the
// file types, the column titles and the kind of each listed entry.
QStringList fileDialogTexts(QFileDialog& dialog) {
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts.append(label->text());
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (QAction* action : dialog.findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    for (QComboBox* combo : dialog.findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
    for (QTreeView* tree : dialog.findChildren<QTreeView*>()) {
        QAbstractItemModel* model = tree->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            texts.append(model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row)
                texts.append(model->index(row, column, tree->rootIndex()).data().toString());
        }
    }
    return texts;
}

// Qt's own file dialogs and Slotmark use one word for one thing: Slotmark's words for Qt's dialogs are loaded after
// Qt's translations.
class QtDialogWords : public ::testing::TestWithParam<QString> {};

TEST_P(QtDialogWords, fileDialogsUseSlotmarksWordsForFoldersFilesAndSaving) {
    // Words of Qt's own translations that Slotmark says otherwise, and English left in them.
    const QMap<QString, QStringList> foreign{
        {u"de"_s, {u"Verzeichnis"_s}},
        {u"fr"_s, {u"Folder"_s, u"Drive"_s}},
        {u"es"_s, {u"fichero"_s, u"directorio"_s, u"Folder"_s}},
        {u"pt_BR"_s, {u"Folder"_s, u"Drive"_s}},
        {u"ru"_s, {u"каталог"_s, u"Folder"_s}},
        {u"pl"_s, {u"katalog"_s, u"zachowaj"_s}},
        {u"it"_s, {u"Folder"_s, u"Drive"_s, u"Shortcut"_s}},
        {u"cs"_s, {u"adresář"_s, u"Folder"_s}},
        {u"hu"_s, {u"könyvtár"_s, u"Folder"_s}},
        {u"tr"_s, {u"dizin"_s, u"Folder"_s}},
    };
    const SpeakingLanguage speaking(GetParam());
    TemporaryWorkingDir cwd;
    QDir().mkpath(cwd.file(u"Profile/Presets"_s));
    writeFile(cwd.file(u"Profile/names.txt"_s), "{}");
    struct Mode {
        QFileDialog::FileMode fileMode;
        QFileDialog::AcceptMode acceptMode;
    };
    for (const Mode mode : {Mode{QFileDialog::Directory, QFileDialog::AcceptOpen},
                            Mode{QFileDialog::ExistingFile, QFileDialog::AcceptOpen},
                            Mode{QFileDialog::AnyFile, QFileDialog::AcceptSave}}) {
        QFileDialog dialog(nullptr, u"Slotmark"_s, cwd.file(u"Profile"_s), u"Slotmark (*.txt)"_s);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(mode.fileMode);
        dialog.setAcceptMode(mode.acceptMode);
        dialog.show();
        auto* tree = dialog.findChild<QTreeView*>();
        ASSERT_NE(tree, nullptr);
        waitUntil([tree] { return tree->model()->rowCount(tree->rootIndex()) > 0; });
        ASSERT_GT(tree->model()->rowCount(tree->rootIndex()), 0);
        waitUntil([tree] { return !tree->model()->index(0, 2, tree->rootIndex()).data().toString().isEmpty(); });
        const QStringList texts = fileDialogTexts(dialog);
        for (const QString& word : foreign.value(GetParam()))
            for (const QString& text : texts)
                EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive))
                    << GetParam() << " file dialog: \"" << text << "\" says " << word;
    }
    EXPECT_FALSE(QCoreApplication::translate("QFileDialog", "%1\nDirectory not found.\nPlease verify the correct "
                                                            "directory name was given.")
                     .contains(u"Verzeichnis"_s));
}

INSTANTIATE_TEST_SUITE_P(Each, QtDialogWords, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(QtDialogWordsGerman, aFolderIsAnOrdner) {
    const SpeakingLanguage german(u"de"_s);
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), u"Ordner"_s);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "New Folder"), u"Neuer Ordner"_s);
    // Qt's own translation is still there for the rest.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Files of type:"), u"Dateien des Typs:"_s);
}

} // namespace
