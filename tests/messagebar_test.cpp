// The message bar: each kind drawn in its colour with its icon by every style, information hiding by itself while
// problems stay, and a button for the action a message names, which the window carries out.
#include "support/windowfixture.h"
#include "ui/messagebar.h"
#include "ui/tooltips.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QWidget* lineOf(MessageBar& bar, int i) {
    const QList<QWidget*> lines = bar.findChildren<QWidget*>(u"messageLine"_s);
    return i < lines.size() ? lines[i] : nullptr;
}

// The application's style is `name` while it lives, then the program's own again.
class ApplicationStyle {
  public:
    explicit ApplicationStyle(const QString& name) { QApplication::setStyle(QStyleFactory::create(name)); }
    ~ApplicationStyle() { QApplication::setStyle(new TooltipDelayStyle); }
    ApplicationStyle(const ApplicationStyle&) = delete;
    ApplicationStyle& operator=(const ApplicationStyle&) = delete;
};

class BarStyles : public ::testing::TestWithParam<QString> {};

TEST_P(BarStyles, eachKindHasItsOwnColourAndIcon) {
    ASSERT_TRUE(QStyleFactory::keys().contains(GetParam()));
    const ApplicationStyle style(GetParam());
    QWidget window;
    auto* bar = new MessageBar(&window);
    window.resize(400, 300);
    bar->resize(400, 300);
    using Kind = BarMessage::Kind;
    bar->post({u"i"_s, u"Information"_s, Kind::Information});
    bar->post({u"w"_s, u"Warning"_s, Kind::Warning});
    bar->post({u"e"_s, u"Error"_s, Kind::Error});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<QRgb> fills;
    std::vector<QImage> icons;
    for (int i = 0; i < 3; ++i) {
        QWidget* line = lineOf(*bar, i);
        ASSERT_NE(line, nullptr);
        const QImage drawn = line->grab().toImage();
        fills.push_back(drawn.pixel(drawn.width() / 2, 3)); // inside the border, above the text
        const QPixmap icon = line->findChild<QLabel*>(u"messageIcon"_s)->pixmap();
        ASSERT_FALSE(icon.isNull()) << i;
        icons.push_back(icon.toImage());
    }
    const QRgb background = window.palette().color(QPalette::Window).rgb();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(fills[i], background) << "kind " << i << " is not tinted";
        for (int j = i + 1; j < 3; ++j) {
            EXPECT_NE(fills[i], fills[j]) << "kinds " << i << " and " << j << " have one colour";
            EXPECT_NE(icons[i], icons[j]) << "kinds " << i << " and " << j << " have one icon";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowsAndFusion, BarStyles, ::testing::Values(u"Windows"_s, u"Fusion"_s),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(MessageBarLines, informationHidesByItselfWhileAProblemStaysUntilClosed) {
    QWidget window;
    auto* bar = new MessageBar(&window);
    window.show();
    bar->post({u"done"_s, u"Found three profiles"_s, BarMessage::Kind::Information});
    bar->post({u"gone"_s, u"The folder went away"_s, BarMessage::Kind::Error});
    EXPECT_EQ(bar->texts(), (QStringList{u"Found three profiles"_s, u"The folder went away"_s}));
    auto* information = lineOf(*bar, 0)->findChild<QTimer*>(u"messageTimer"_s);
    auto* problem = lineOf(*bar, 1)->findChild<QTimer*>(u"messageTimer"_s);
    EXPECT_TRUE(information->isActive());
    EXPECT_EQ(information->interval(), MessageBar::autoHideMilliseconds(u"Found three profiles"_s));
    EXPECT_GE(information->interval(), 6000);
    EXPECT_FALSE(problem->isActive());
    QTimerEvent expiry(information->timerId());
    QCoreApplication::sendEvent(information, &expiry);
    EXPECT_EQ(bar->texts(), QStringList{u"The folder went away"_s});

    // A new text for the topic replaces the old one; the close button ends it, and the bar hides.
    bar->post({u"gone"_s, u"The folder is still away"_s, BarMessage::Kind::Error});
    EXPECT_EQ(bar->texts(), QStringList{u"The folder is still away"_s});
    QTest::mouseClick(lineOf(*bar, 1)->findChild<QToolButton*>(u"messageClose"_s), Qt::LeftButton);
    EXPECT_TRUE(bar->texts().isEmpty());
    EXPECT_FALSE(bar->isVisible());
}

TEST(MessageBarLines, aMessageThatNamesAnActionHasItsButton) {
    QWidget window;
    auto* bar = new MessageBar(&window);
    window.show();
    QSignalSpy actions(bar, &MessageBar::actionTriggered);
    bar->post({u"plain"_s, u"Nothing to do"_s});
    bar->post({u"gone"_s, u"The folder went away"_s, BarMessage::Kind::Warning, BarMessage::reloadAction(),
               u"Reload folder"_s});
    EXPECT_FALSE(lineOf(*bar, 0)->findChild<QPushButton*>(u"messageAction"_s)->isVisible());
    auto* action = lineOf(*bar, 1)->findChild<QPushButton*>(u"messageAction"_s);
    ASSERT_TRUE(action->isVisible());
    EXPECT_EQ(action->text(), u"Reload folder"_s);
    QTest::mouseClick(action, Qt::LeftButton);
    EXPECT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.value(0).value(0).toString(), u"reload"_s);
}

// A message that offers a profile opens it through its button, as the chooser would.
// An open ends what the bar said of profiles; what it says of Slotmark's own folder (a leftover there) stays.
TEST_F(WindowTest, aBarMessagesOpenButtonOpensItsProfile) {
    const QString rick = makeProfile(u"Rick"_s, {{u"00.bin"_s, presetBytes("CAR", "n", 1)}});
    window->showBarMessage({bartopic::kDataLeftovers, u"A leftover beside the names file"_s});
    window->showBarMessage({u"profile/found"_s, u"Found your profile Rick"_s, BarMessage::Kind::Information,
                            BarMessage::openAction(rick), u"Open"_s});
    auto* bar = child<MessageBar>("messageBar");
    QPushButton* open = nullptr;
    for (QPushButton* button : bar->findChildren<QPushButton*>(u"messageAction"_s))
        if (!button->isHidden())
            open = button;
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList{u"00 - CAR"_s});
    EXPECT_EQ(profile.openFolderPath, rick);
    EXPECT_EQ(bar->texts(), QStringList{u"A leftover beside the names file"_s});
}

} // namespace
