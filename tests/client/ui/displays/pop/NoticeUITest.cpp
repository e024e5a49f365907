#include "client/ui/displays/pop/NoticeUI.h"

#include "../NoticeFixture.h"
#include "client/common/KLUtil.h"
#include "client/common/TimerCallback.h"
#include "client/common/TimerManager.h"
#include "client/net/data/message/MessageChat.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/pop/SystemNoticeView.h"
#include "engine/display/Stage.h"
#include "engine/ui/PopUpManager.h"

namespace {

using client::common::TimerCallback;
using client::common::TimerManager;
using client::net::data::message::MessageChat;
using client::ui::data::NoticeDataManager;
using client::ui::displays::pop::NoticeUI;
using client::ui::displays::pop::SystemNoticeView;

std::shared_ptr<MessageChat> notice(const std::string& text, bool urgent = false) {
    auto message = std::make_shared<MessageChat>();
    message->message = text;
    message->rightNow = urgent;
    return message;
}

class NoticeUITest : public uitest::NoticeFixture {
protected:
    NoticeUI& s() { return *strip(); }
    // A text taken into a field: what it shows and where it starts.
    struct Taken {
        std::string text;
        float x;
        float otherX;
        float otherTextWidth;
        double otherWidth;
    };
    // Runs frames until the strip goes idle, noting every non-empty text a field takes.
    std::vector<Taken> runUntilIdle(int maxFrames = 20000) {
        std::vector<Taken> taken;
        std::string last1 = s().txt1()->text(), last2 = s().txt2()->text();
        for (int i = 0; i < maxFrames && s().isStart(); ++i) {
            turn();
            note(taken, *s().txt1(), last1, *s().txt2(), s().width2());
            note(taken, *s().txt2(), last2, *s().txt1(), s().width1());
        }
        return taken;
    }
    void note(std::vector<Taken>& taken, const engine::display::TextField& field, std::string& last,
              const engine::display::TextField& other, double otherWidth) {
        if (field.text() == last) return;
        last = field.text();
        if (!last.empty()) taken.push_back({last, field.x(), other.x(), other.textBounds().width, otherWidth});
    }
    bool idleJobRegistered() {
        return TimerManager::getInstance().isExist(
                   TimerCallback::bind<&NoticeDataManager::checkAutoMsgByTime>(&notices())) != nullptr;
    }
};

TEST_F(NoticeUITest, NoticesScrollInOrderWithUrgentOnesFirstAndTheStripGoesIdle) {
    ASSERT_NE(strip(), nullptr);
    EXPECT_FALSE(s().isStart());
    // The road of a public notice from the message module's listener.
    hub().data().hooks.onMessagePubNotice(notice("第一条"));
    ASSERT_TRUE(s().isStart());
    EXPECT_EQ(s().txt1()->text(), "第一条");
    EXPECT_FLOAT_EQ(s().txt1()->x(), s().bgWidth());
    // With nothing more queued the other field scrolls an empty stretch a background wide.
    EXPECT_EQ(s().txt2()->text(), "");
    EXPECT_DOUBLE_EQ(s().width2(), s().bgWidth());
    EXPECT_FLOAT_EQ(s().txt2()->x(), s().bgWidth() + float(s().width1()) + s().noticeGap());
    turns(10);
    EXPECT_FLOAT_EQ(s().txt1()->x(), s().bgWidth() - 10 * s().speed());

    // Arriving while the two texts move: the urgent one goes ahead of the waiting one but
    // interrupts neither moving text.
    s().addNotice(notice("普通"));
    s().addNotice(notice("紧急", true));
    EXPECT_EQ(s().txt1()->text(), "第一条");
    const std::vector<Taken> taken = runUntilIdle();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].text, "紧急");
    EXPECT_EQ(taken[1].text, "普通");
    // Field 1 steps before field 2 in a frame: the other may have moved on by one step since.
    for (const Taken& t : taken)
        EXPECT_NEAR(t.x, t.otherX + float(t.otherWidth) + s().noticeGap(), s().speed() + 0.01) << t.text;

    EXPECT_FALSE(s().isStart());
    EXPECT_TRUE(idleJobRegistered());
    // A notice after the strip went idle starts at once from the right edge.
    s().addNotice(notice("再来"));
    EXPECT_TRUE(s().isStart());
    EXPECT_FLOAT_EQ(s().txt1()->x(), s().bgWidth());
}

TEST_F(NoticeUITest, RollingNoticesComeWhileTheStripIsIdleEveryFourSecondsAndRepeat) {
    notices().takeNotices(R"({"notice": ["甲", "乙"]})");
    // The list's first tick publishes at once.
    ASSERT_TRUE(s().isStart());
    EXPECT_EQ(s().txt1()->text(), "甲");
    runUntilIdle();
    ASSERT_TRUE(idleJobRegistered());
    ticks(39);
    EXPECT_FALSE(s().isStart()) << "the next rolling notice waits four idle seconds";
    ticks(1);
    ASSERT_TRUE(s().isStart());
    EXPECT_EQ(s().txt1()->text(), "乙");
    EXPECT_FALSE(idleJobRegistered()) << "publishing takes the job off the ticker";
    runUntilIdle();
    ticks(40);
    EXPECT_EQ(s().txt1()->text(), "甲") << "after the last text the list starts again";
}

TEST_F(NoticeUITest, LongNoticesAreCutAtWholeCharactersIntoPiecesLaidEndToEnd) {
    using client::common::KLUtil;
    // About 5000 pixels of evenly wide characters: three pieces, the first a third of them.
    const double perChar = (KLUtil::getTextWidth(std::string(1000, 'x')) - 10) / 1000;
    const std::string even(std::size_t(4990 / perChar), 'x');
    // Characters of one, three and four bytes (the last two 16-bit units) and a malformed
    // byte, numbered so that no two pieces read alike: every piece starts on a character, and
    // together they give the text back.
    std::string mixed;
    for (int i = 0; i < 150; ++i) mixed += "a航😀" + std::to_string(i);
    mixed += "\xff<b>end</b>";
    for (const std::string* each : std::initializer_list<const std::string*>{&even, &mixed}) {
        const std::string& text = *each;
        const double width = KLUtil::getTextWidth(text);
        ASSERT_GT(width, NoticeUI::NOTICE_MAX_WIDTH * 2) << text.size();
        s().addNotice(notice(text));
        // The start step fills both fields.
        std::vector<std::string> pieces = {s().txt1()->text(), s().txt2()->text()};
        EXPECT_FLOAT_EQ(s().txt2()->x(), s().txt1()->x() + s().txt1()->textBounds().width);
        for (const Taken& t : runUntilIdle()) {
            pieces.push_back(t.text);
            EXPECT_NEAR(t.x, t.otherX + t.otherTextWidth, s().speed() + 0.01)
                << "a continuing piece follows with no gap";
        }
        std::string joined;
        for (const std::string& piece : pieces) {
            joined += piece;
            EXPECT_LE(KLUtil::getTextWidth(piece), NoticeUI::NOTICE_MAX_WIDTH + 2 * perChar);
            EXPECT_NE(static_cast<unsigned char>(piece[0]) & 0xC0, 0x80) << "a piece starts inside a character";
        }
        EXPECT_EQ(joined, text);
        if (each == &even) {
            ASSERT_EQ(pieces.size(), 3u);
            EXPECT_EQ(pieces[0].size(), even.size() / 3);
        }
    }
}

TEST_F(NoticeUITest, HostileTextsShowAsTheyAre) {
    const std::string markup = "<font color='#ff0000'>红字</font><b>粗</b>";
    s().addNotice(notice(markup));
    EXPECT_EQ(s().txt1()->text(), markup);
    EXPECT_FALSE(s().txt1()->markup());
    runUntilIdle();
    // A notice without text does not leave the one behind it waiting on an idle strip.
    s().addNotice(std::make_shared<MessageChat>());
    s().addNotice(std::make_shared<MessageChat>());
    s().addNotice(notice("后面的"));
    const std::vector<Taken> taken = runUntilIdle();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back().text, "后面的");
    EXPECT_EQ(s().queued(), 0u);
}

class SystemNoticeTest : public uitest::NoticeFixture {
protected:
    std::vector<SystemNoticeView*> toasts() {
        std::vector<SystemNoticeView*> found;
        for (int i = 0; i < stage->numChildren(); ++i)
            if (auto* t = dynamic_cast<SystemNoticeView*>(stage->getChildAt(i)); t && !t->disposed())
                found.push_back(t);
        return found;
    }
};

TEST_F(SystemNoticeTest, AToastRisesFadesAndGoesAfterThreeSeconds) {
    hub().addSystemNotice("");
    EXPECT_TRUE(toasts().empty());
    hub().addSystemNotice("<font color='#00ff00'>银币不足</font>");
    hub().addSystemNotice("第二条");
    auto shown = toasts();
    ASSERT_EQ(shown.size(), 2u);
    const float scale = float(client::utils::Constants::uiScale());
    EXPECT_FLOAT_EQ(shown[0]->y(), 200 * scale);
    EXPECT_FLOAT_EQ(shown[0]->y(), shown[1]->y()) << "toasts of one frame overlap exactly";
    EXPECT_FLOAT_EQ(shown[0]->alpha(), 0);
    EXPECT_TRUE(shown[0]->isFlattened());
    ASSERT_NE(shown[0]->textField(), nullptr);
    EXPECT_EQ(shown[0]->textField()->text(), "<font color='#00ff00'>银币不足</font>");
    EXPECT_FALSE(shown[0]->textField()->markup()) << "a server's notice shows as it is";
    turns(61);
    EXPECT_NEAR(shown[0]->y(), 140 * scale, 0.01);
    EXPECT_NEAR(shown[0]->alpha(), 1, 0.01);
    turns(100);
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_LT(shown[0]->alpha(), 1);
    turns(25);
    EXPECT_TRUE(toasts().empty());
}

// A toast that answers a tap in a full-screen window floats over it for its whole life, also
// when the busy overlay of a command comes and goes meanwhile.
TEST_F(SystemNoticeTest, AToastOverAnOpenWindowStaysOverItWhenTheBusyOverlayComesAndGoes) {
    struct Window : client::ui::components::KLPopupWindow {
        void configUI() override {}
    };
    client::ui::components::KLPopUpManager::addPopUp(std::make_unique<Window>());
    hub().addSystemNotice("充值卡充值最多支持500或500以下");
    ASSERT_EQ(toasts().size(), 1u);
    SystemNoticeView& toast = *toasts().front();
    const auto& layer = client::ui::components::KLPopUpManager::popUpLayer()->layer();
    EXPECT_GT(stage->getChildIndex(toast), stage->getChildIndex(layer));
    turns(30);
    client::ui::components::Loading::showLoading();
    turns(3);
    client::ui::components::Loading::hideLoading();
    EXPECT_GT(stage->getChildIndex(toast), stage->getChildIndex(layer)) << "the window does not rise over it";
}

TEST_F(SystemNoticeTest, AToastBeforeTheIconAtlasShowsNothing) {
    client::ui::GameUI::atlas_icon() = nullptr;
    hub().addSystemNotice("太早了");
    turns(1);
    EXPECT_TRUE(toasts().empty());
}

}  // namespace
