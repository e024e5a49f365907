/*
 * Builds two fixed batches of command replies as JSON text, so that routing and decoding can be
 * measured without a server. Each builder fills an array with packets of a module number, an
 * action number and a data object, then serialises the whole array once at the end. Every value is
 * derived from loop counters, so repeated calls give the same text and runs stay comparable.
 */
#include "ReplyFixtures.h"

#include <iterator>

#include "engine/codec/Json.h"

namespace bench {
namespace {

using engine::codec::Json;

// The switches a login reply carries, by the names the client reads.
constexpr const char* SWITCHES[] = {"openCDKEY",
                                    "openBaoShi",
                                    "openMonthCard",
                                    "openFeedback",
                                    "openFuse",
                                    "openInv",
                                    "openFRC",
                                    "openFB",
                                    "openCVR",
                                    "openLT",
                                    "openCJFP",
                                    "openAutoBoss",
                                    "openSkill4",
                                    "openSkillXL",
                                    "multiTypeRD",
                                    "openBTDZ",
                                    "openRD8",
                                    "openJiZhan",
                                    "appstoreZip",
                                    "openPopNotice",
                                    "openFamilyChuangGuan",
                                    "openXianFaXiuLian",
                                    "openFamily",
                                    "openRongHe",
                                    "openWeiXin",
                                    "openQQ",
                                    "openPay"};

}  // namespace

std::string makeReply() {
    Json batch = Json::array();
    // Each turn must append exactly one packet, because the routing benchmark divides its totals
    // by LOGIN_PACKETS.
    for (int i = 0; i < LOGIN_PACKETS; ++i) {
        Json data = Json::object();
        data["result"] = i % 2 ? 1001 : 2001;
        // The 120 padding characters supply much of the batch's size; changing them shifts the
        // byte figures.
        data["err_msg"] = "服务器消息 " + std::to_string(i) + std::string(120, 'x');
        // Odd packets are the larger kind: packet 3 gets result 1001, act 2, player_id 100003 and
        // the switches, while packet 2 gets result 2001, act 4 and no more fields.
        if (i % 2) {
            data["player_id"] = 100000 + i;
            data["token"] = "tk-" + std::to_string(i) + std::string(40, 'a');
            Json setting = Json::object();
            // Every third switch is true, 9 of the 27, so both boolean values occur.
            for (std::size_t s = 0; s < std::size(SWITCHES); ++s) setting[SWITCHES[s]] = s % 3 == 0;
            setting["qqQun"] = "123456789";
            data["setting"] = std::move(setting);
        }
        batch.push_back({{"mod", 2}, {"act", i % 2 ? 2 : 4}, {"data", std::move(data)}});
    }
    return batch.dump();
}

std::string makeBagReply() {
    Json batch = Json::array();
    for (int p = 0; p < 100; ++p) {
        Json items = Json::array();
        for (int i = 0; i < 40; ++i) {
            // Numbers items across the whole batch, 0 to 3999, which keeps each uid unique: p = 2
            // and i = 5 give n = 85, uid "u900085", teamMember 0 and quantity 6.
            const int n = p * 40 + i;
            Json item = {{"teamMember", n % 7 - 1},      {"memberPos", n % 6},
                         {"role", 10000001 + n % 50},    {"uid", "u" + std::to_string(900000 + n)},
                         {"itemid", 21010001 + n % 300}, {"quantity", 1 + n % 20},
                         {"shenjia", 100 * (n % 9)},     {"skillPos", -1}};
            // Four items in each packet carry this nested record, at i = 0, 10, 20 and 30, since
            // 40 is a multiple of 10.
            if (n % 10 == 0) {
                item["extra"] = {{"name", "礼包" + std::to_string(n)},
                                 {"desc", "打开可得 " + std::to_string(n % 5 + 1) + " 件物品"},
                                 {"icon", "libao_1"},
                                 {"items", Json::array({{{"itemid", 21010001}, {"quantity", 2}}})}};
            }
            items.push_back(std::move(item));
        }
        batch.push_back({{"mod", 7}, {"act", 1}, {"data", {{"items", std::move(items)}}}});
    }
    return batch.dump();
}

}  // namespace bench
