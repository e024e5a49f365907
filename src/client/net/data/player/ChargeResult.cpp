/*
 * Maps the outcome code suc to the text shown. Codes without a case, such as the field's default
 * 0, get the general failure text.
 */
#include "client/net/data/player/ChargeResult.h"

namespace client::net::data::player {

std::string_view ChargeResult::failureText() const {
    // The views point at string literals, so they stay valid after the record is gone.
    switch (suc) {
        case 1:
            return "";
        case -1:
            return "签名错误";
        case 2:
            return "卡未激活或无效";
        case 3:
            return "卡已经使用过";
        case 4:
            return "卡已过期";
        case 5:
            return "系统忙,稍后再试";
        case 6:
            return "密码错误";
        default:
            return "充值失败";
    }
}

}  // namespace client::net::data::player
