/*
 * Exercises the decoding of the login, chat and mail records and a few helpers that work on
 * decoded values. A shared checker gets the family's fixture and the record types first; the later
 * tests pin chosen values by hand, taking replies from the same fixture or from Json text written
 * in place. The login record can be filled from a Json tree through fromObject or from a read
 * document through fromElement, and both routes have to end in the same setting. Tests build their
 * own records and pass no state on to one another.
 */
#include "RecordCheck.h"
#include "ReplyFixture.h"
#include "client/net/data/mail/MailList.h"
#include "client/net/data/mail/MailType.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/account/LoginRes.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"

#include <gtest/gtest.h>

#include <memory>

namespace client::net::data::account {
namespace {

using engine::codec::Json;

using testing_fixtures::recordType;

TEST(AccountRecordsTest, FixturesDecodeFieldByField) {
    testing_fixtures::checkFamilyFixture(
        "account",
        {recordType<ErrorCode>("ErrorCode"), recordType<LoginRes>("LoginRes"),
         recordType<message::MessageChat>("MessageChat"), recordType<message::MessageChatItem>("MessageChatItem"),
         recordType<mail::MailList>("MailList"), recordType<mail::MailItem>("MailItem")});
}

TEST(AccountRecordsTest, MailAgeAndOrder) {
    // The age is cut down to the largest whole unit, not rounded: 86399 is one second short of a
    // day and still reads as 23 hours, while 172800 is exactly 2 days. Zero and negative ages are
    // raised to one second.
    const std::pair<int, const char*> ages[] = {{0, "1秒前"},     {-5, "1秒前"},     {59, "59秒前"},
                                                {60, "1分钟前"},  {7200, "2小时前"}, {86399, "23小时前"},
                                                {172800, "2天前"}};
    for (const auto& [seconds, text] : ages) {
        mail::MailItem mail;
        // The time is an elapsed number of seconds here, so the expected text does not depend on
        // the machine's clock.
        mail.time = seconds;
        EXPECT_EQ(mail.ageText(), text) << seconds;
    }
    mail::MailList box;
    mail::MailItem older;
    older.time = 100;
    // pushNew has to work on a list that was never decoded. The mail pushed last must end up at
    // index 0, and its SYSTEM type is what tells the two apart.
    box.pushNew(older);
    mail::MailItem newer;
    newer.type = mail::MailType::SYSTEM;
    box.pushNew(newer);
    ASSERT_EQ(box.mails.size(), 2u);
    EXPECT_EQ(box.mails.value()[0].type, mail::MailType::SYSTEM);
}

TEST(AccountRecordsTest, ErrorCodeFromFixtures) {
    const testing_fixtures::ReplyFixture fixture("account");
    struct Case {
        const char* name;
        int result;
        String errMsg;
    };
    const Case cases[] = {
        {"ErrorCode_createPlayerOk", 2001, ""},
        {"ErrorCode_renameRefused", 2002, "名字已被使用"},
        {"ErrorCode_textCode", 1002, "404"},
    };
    for (const Case& c : cases) {
        // The checks below are the same lines for each row, so the trace is what names the failing
        // fixture entry.
        SCOPED_TRACE(c.name);
        ErrorCode record;
        EXPECT_TRUE(record.fromObject(fixture.data(c.name)));
        EXPECT_EQ(record.result, c.result);
        EXPECT_EQ(record.err_msg, c.errMsg);
    }
}

TEST(AccountRecordsTest, LoginResCarriesTheBaseFieldsTokenAndSwitches) {
    const testing_fixtures::ReplyFixture fixture("account");
    LoginRes entered;
    ASSERT_TRUE(entered.fromObject(fixture.data("LoginRes_entered")));
    EXPECT_EQ(entered.result, 1001);
    EXPECT_FALSE(entered.err_msg.has_value());
    EXPECT_EQ(entered.player_id, 10086);
    EXPECT_EQ(entered.token, "c2Vzc2lvbi10b2tlbg");
    ASSERT_TRUE(entered.setting);
    EXPECT_TRUE(entered.setting->openPay);
    EXPECT_TRUE(entered.setting->openFB);
    EXPECT_FALSE(entered.setting->openCDKEY);
    EXPECT_EQ(entered.setting->qqQun, "群 12345");
    // The members are compared as one Json array, so their order matters as well as their values.
    EXPECT_EQ(entered.setting->fuseMemebers, Json::array({10000001, 10000002}));

    LoginRes noPlayer;
    ASSERT_TRUE(noPlayer.fromObject(fixture.data("LoginRes_noPlayer")));
    EXPECT_EQ(noPlayer.result, 1003);
    EXPECT_EQ(noPlayer.player_id, 77);
    // An absent token is a state of its own, which is why has_value is asked instead of comparing
    // with some text.
    EXPECT_FALSE(noPlayer.token.has_value());
    // No setting: every switch is off.
    ASSERT_TRUE(noPlayer.setting);
    // Comparing the two toJson results covers whatever fields toJson writes, with no list of
    // switches to maintain here.
    EXPECT_EQ(noPlayer.setting->toJson(), SwitchSetting().toJson());

    // A null setting is kept as null: the game core then leaves the current switches alone.
    LoginRes refused;
    ASSERT_TRUE(refused.fromObject(fixture.data("LoginRes_refused")));
    EXPECT_EQ(refused.err_msg, "服务器维护中");
    EXPECT_EQ(refused.setting, nullptr);
}

// The setting decoded from a read reply as from its Json tree: a value that is no object gives
// every switch off, the keys after it are still read, and a repeated key keeps its last value.
TEST(AccountRecordsTest, LoginResSettingOfEveryKind) {
    const SwitchSetting off;
    // The token stands last in each text, so reading it proves that the reader skipped the setting
    // completely, even the nested [true]. In the repeated-key rows, 7 after an object must wipe
    // the earlier openPay, and an object after null must bring the setting back, with the number 1
    // counting as true.
    const struct {
        const char* text;
        bool present;
        bool openPay;
    } cases[] = {
        {R"({"setting":{"openPay":true,"qqQun":"q"},"token":"t"})", true, true},
        {R"({"setting":null,"token":"t"})", false, false},
        {R"({"setting":false,"token":"t"})", true, false},
        {R"({"setting":5,"token":"t"})", true, false},
        {R"({"setting":"on","token":"t"})", true, false},
        {R"({"setting":[true],"token":"t"})", true, false},
        {R"({"setting":{"openPay":true},"setting":7,"token":"t"})", true, false},
        {R"({"setting":null,"setting":{"openPay":1},"token":"t"})", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LoginRes fromTree;
        fromTree.fromObject(*engine::codec::parseJson(c.text).value);
        LoginRes inPlace;
        engine::codec::JsonDocument document;
        ASSERT_TRUE(document.read(c.text));
        inPlace.fromElement(document.root());
        for (const LoginRes* record : {&fromTree, &inPlace}) {
            EXPECT_EQ(record->token, "t");
            // This has to be fatal: the lines below dereference the setting whenever the row says
            // it is present.
            ASSERT_EQ(record->setting != nullptr, c.present);
            if (!c.present) continue;
            EXPECT_EQ(record->setting->openPay, c.openPay);
            if (!c.openPay) {
                EXPECT_EQ(record->setting->toJson(), off.toJson());
            }
        }
    }
}

// A login record read a second time takes the second reply's setting whole, and a setting held
// elsewhere too keeps the values it had.
TEST(AccountRecordsTest, LoginResReadAgainTakesTheNewSettingWhole) {
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this lambda;
    // the test itself carries on.
    const auto readInto = [](LoginRes& record, const char* text) {
        engine::codec::JsonDocument document;
        ASSERT_TRUE(document.read(text));
        record.fromElement(document.root());
    };
    for (const bool heldElsewhere : {false, true}) {
        SCOPED_TRACE(heldElsewhere);
        LoginRes record;
        readInto(record, R"({"setting":{"openPay":true,"qqQun":"q"}})");
        // Copying the pointer gives the setting a second owner. In the other pass first stays
        // null, the record is the sole owner, and the last block is skipped.
        const std::shared_ptr<SwitchSetting> first = heldElsewhere ? record.setting : nullptr;
        readInto(record, R"({"setting":{"openFB":true}})");
        ASSERT_TRUE(record.setting);
        EXPECT_TRUE(record.setting->openFB);
        // The second text does not mention openPay, so false here shows that the setting was
        // replaced and not merged into the earlier true.
        EXPECT_FALSE(record.setting->openPay);
        EXPECT_EQ(record.setting->qqQun, "");
        if (first) {
            // With a second owner the record must point to a different object, because writing
            // into the old one would change what the other holder sees.
            EXPECT_NE(first, record.setting);
            EXPECT_TRUE(first->openPay);
            EXPECT_FALSE(first->openFB);
            EXPECT_EQ(first->qqQun, "q");
        }
    }
}

}  // namespace
}  // namespace client::net::data::account
