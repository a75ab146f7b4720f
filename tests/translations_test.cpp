// Slotmark in each of its languages: every text translated, with the placeholders and shortcuts of its source,
// the language chosen from the system's, and the main window and both dialogs laid out without a cut text at their
// smallest size.
#include "support/windowfixture.h"
#include "translations/language.h"
#include "ui/restoredialog.h"
#include "ui/xnamedialog.h"

#include <QAbstractButton>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct Message {
    QString context, source, translation;
    bool finished = false;
};

std::vector<Message> messagesOf(const QString& language) {
    QFile file(QStringLiteral(SLOTMARK_SOURCE_DIR "/translations/slotmark_") + language + u".ts"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name"_s)
            context = xml.readElementText();
        else if (xml.name() == u"message"_s)
            messages.push_back({context, {}, {}, false});
        else if (xml.name() == u"source"_s)
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation"_s) {
            messages.back().finished = xml.attributes().value(u"type"_s).isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << language << ": " << xml.errorString();
    return messages;
}

// What a translation must carry over from its source: the placeholders, the shortcuts and the mnemonic markers.
QStringList markers(const QString& text) {
    static const QRegularExpression marker(u"%\\d|\\((?:Ctrl|Alt)\\+[A-Za-z+]+\\)|&(?!amp;)"_s);
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

class Languages : public ::testing::TestWithParam<QString> {};

TEST_P(Languages, everyTextIsTranslatedAndKeepsItsPlaceholdersAndShortcuts) {
    const auto messages = messagesOf(GetParam());
    ASSERT_GT(messages.size(), 100u);
    for (const Message& m : messages) {
        const QString where = m.context + u": "_s + m.source;
        EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << where << " is not translated";
        EXPECT_EQ(markers(m.translation), markers(m.source)) << where << " -> " << m.translation;
        EXPECT_EQ(m.translation.count(u'\n'), m.source.count(u'\n')) << where << " -> " << m.translation;
    }
}

TEST_P(Languages, isChosenFromTheSystemsLanguages) {
    QCoreApplication& app = *QCoreApplication::instance();
    const QString language = GetParam();
    EXPECT_EQ(installTranslations(app, QLocale(language)), language);
    EXPECT_NE(QCoreApplication::translate("MainWindow", "Save slot"), u"Save slot"_s);
    for (QTranslator* translator : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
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
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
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
    EXPECT_NE(child<QPushButton>("nameSaveBtn")->text(), u"Save slot"_s) << "not translated";

    serpreset::SerPreset preset;
    preset.presetChunk = {"lead", "XNAME", "front", "veh", ""};
    preset.xname = u"XNAME"_s;
    {
        XnameDialog xname(u"source.bin"_s, preset, dialogs, window.get());
        xname.show();
        expectNoCutText(&xname, GetParam() + u" XNAME dialog"_s);
    }

    dialogs.modalScript = [this](QDialog& d) {
        d.resize(d.minimumSize());
        expectNoCutText(&d, GetParam() + u" restore dialog"_s);
    };
    window->restoreBackup();
    EXPECT_EQ(dialogs.kinds().last(), u"modal"_s);
}

INSTANTIATE_TEST_SUITE_P(Each, LanguageLayout, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
