/*
 * Fills numbered placeholders in texts and supplies the help topics. Each Arg becomes text when it
 * is built, and one made from a JSON array also keeps its elements as separate texts. substitute
 * then chooses which of these texts to use and puts them in, one index at a time.
 */
#include "client/Lang.h"

#include "client/net/data/JsonMember.h"
#include "engine/codec/Json.h"

namespace client {

namespace {

using engine::codec::Json;

// The text a value stands for in a placeholder: a field's text, and null written out, as a
// placeholder shows it.
std::string placeholderText(const Json& value) { return value.is_null() ? "null" : net::data::textOf(value); }

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    std::size_t at = 0;
    while ((at = text.find(placeholder, at)) != std::string::npos) {
        text.replace(at, placeholder.size(), value);
        // Goes on after the inserted value, so a value that holds its own placeholder is not
        // searched again: filling {0} with "{0}" would otherwise never end.
        at += value.size();
    }
}

}  // namespace

Lang::Arg::Arg(long long value) : _text(std::to_string(value)) {}

Lang::Arg::Arg(double value) : _text(engine::codec::numberToText(value)) {}

Lang::Arg::Arg(const nlohmann::ordered_json& value) : _text(placeholderText(value)), _isList(value.is_array()) {
    if (_isList) {
        for (const auto& element : value) {
            _elements.push_back(placeholderText(element));
        }
    }
}

std::string Lang::substitute(std::optional<std::string_view> text, std::initializer_list<Arg> args) {
    return substitute(text, std::span<const Arg>(args.begin(), args.size()));
}

std::string Lang::substitute(std::optional<std::string_view> text, std::span<const Arg> args) {
    if (!text) {
        return {};
    }
    std::vector<std::string> values;
    // A list given alone is spread over the placeholders: [3,5] turns "{0}/{1}" into "3/5". Beside
    // other arguments, a list fills a single placeholder like the rest.
    if (args.size() == 1 && args[0].isList()) {
        values = args[0].elements();
    } else {
        for (const Arg& arg : args) {
            values.push_back(arg.text());
        }
    }
    std::string result(*text);
    // A placeholder with no value stays in the text as written, and a value with no placeholder is
    // dropped.
    for (std::size_t i = 0; i < values.size(); ++i) {
        replaceAll(result, "{" + std::to_string(i) + "}", values[i]);
    }
    return result;
}

// Builds a new list on each call. Long texts are split into neighbouring literals that join into
// one, so no comma may come between the pieces.
std::vector<HelpTopic> Lang::HelpItemRender_getHelpData() {
    return {
        {"战船等级", "战船等级决定了船员和装备可以达到的最高等级：船员等级和装备强化等级最高为战船等级的3倍。"},
        {"船队威望", "威望可以提升战船等级。参加冒险和与其他战船交战都能获得威望。"},
        {"银币", "银币是航海中最基本的货币，主要用于强化装备。"},
        {"元宝", "元宝可以通过充值和参加部分活动获得，用于招募高级船员和购买特殊物品。"},
        {"体力", "体力用于参加冒险，每半小时恢复1点。"},
        {"精力", "精力用于与其他战船交战，每半小时恢复1点。"},
        {"VIP", "VIP是船长的尊贵身份，共13级，通过充值提升。各级VIP的特权可以在商城的充值页面查看。"},
        {"船员等级", "船员等级越高越强大，品质越高的船员每次升级获得的属性越多。"},
        {"船员经验", "经验可以提升船员等级，参加冒险和与其他战船交战都能获得经验。"},
        {"船员品质", "船员分为S、A、B、C四种品质，S级最强。"},
        {"船员灵魂", "同一名船员只能拥有一个。收集足够数量的灵魂即可招募该船员，品质越高需要的灵魂越多。"},
        {"血", "血是船员的基础属性，血量降到0时船员阵亡。"},
        {"攻", "攻决定船员造成伤害的高低。"},
        {"防", "防可以降低船员受到的伤害。"},
        {"气", "气可以增强技能的威力。"},
        {"義", "船员与其他船员、装备和技能之间的羁绊。同时出战或装备时，可以提升船员的基础属性。"},
        {"装备", "装备分为武器、防具和饰品，分别提升攻、防和血，每名船员各可装备一件，品质从S到C。"},
        {"技能",
         "技能分为S到C四种品质，触发时可以造成额外伤害，部分技能还能提升基础属性。每名船员拥有一个天赋技能，还可以再学"
         "习两个技能。"},
        {"回合单挑",
         "战斗的前两个阶段为单挑，每名船员对阵一名敌人，没有对手的船员轮空。每个阶段在所有单挑分出胜负或进行5回合后结束"
         "，第二阶段结束后进入气力比拼。"},
        {"气力比拼", "第三阶段双方剩余船员的气和血相互抵消，先抵消气，血先降到0的一方失败。"},
        {"市集", "在市集可以招募船员，也可以购买特殊物品。"},
        {"冒险", "冒险由多波敌人组成，可以获得经验、银币和物品。每个冒险的挑战次数有限，可以花费元宝恢复。"},
        {"竞技", "在竞技场与其他战船交战，排名越高奖励越丰厚。"},
        {"活动-掠夺技能",
         "拥有某个技能的碎片后，即可掠夺该技能的其他碎片：在碎片详情中可以找到拥有所需碎片的船长，每次挑战消耗1点精力，"
         "获胜后有几率夺得碎片。"},
    };
}

}  // namespace client
