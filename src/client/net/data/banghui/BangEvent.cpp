/*
 * Turns a guild event into display text: text() picks a sentence by type and ageText() rounds the
 * age down to one unit.
 */
#include "client/net/data/banghui/BangEvent.h"

#include <utility>

namespace client::net::data::banghui {

namespace {
// Replaces the first occurrence of each mark. A mark that the pattern lacks is skipped, so type 3
// can pass the number without showing it.
std::string fill(std::string pattern, const std::string& first, const std::string& second) {
    for (const auto& [mark, text] : {std::pair<std::string, std::string>{"{0}", first}, {"{1}", second}}) {
        const std::size_t at = pattern.find(mark);
        if (at != std::string::npos) pattern.replace(at, mark.size(), text);
    }
    return pattern;
}
}  // namespace

std::string BangEvent::text() const {
    // Absent names become empty strings, so the sentence is still built.
    const std::string member = memberName.value_or(std::string());
    const std::string other = otherName.value_or(std::string());
    const std::string number = std::to_string(value);
    switch (type) {
        case 1:
        case 2:
            return member + " 建设了联盟，联盟经验增加" + number;
        case 3:
            return fill("{0} 报名了闯关", member, number);
        case 4:
            return fill("{0} 使用了{1}个参战令", member, number);
        case 5:
            return member + " 加入了本联盟";
        case 6:
            return member + " 退出了本联盟";
        case 7:
            if (value == 0) return member + " 在猜拳中和 " + other + " 平局";
            if (value > 0) return member + " 在猜拳中赢了 " + other + " 获得奖励";
            return std::string();
        case 8:
            return fill("盟主给 {0} 分配了{1}个参战宝箱", member, number);
        default:
            return std::string();
    }
}

// Integer division drops the remainder: 7199 seconds gives 7199 / 3600 = 1 hour, and 3600 is
// already an hour, not 60 minutes.
std::string BangEvent::ageText() const {
    if (seconds < 60) return "刚刚";
    if (seconds < 3600) return std::to_string(seconds / 60) + "分钟前";
    if (seconds < 86400) return std::to_string(seconds / 3600) + "小时前";
    return std::to_string(seconds / 86400) + "天前";
}

}  // namespace client::net::data::banghui
