/*
 * Turns a throw number into its display word; the views point at string literals, so they never
 * dangle.
 */
#include "client/net/data/banghui/BangCaiquanResult.h"

namespace client::net::data::banghui {

std::string_view BangCaiquanResult::throwName(int chuquan) {
    switch (chuquan) {
        case ROCK:
            return "石头";
        case SCISSORS:
            return "剪刀";
        case PAPER:
            return "布";
        default:
            return "";
    }
}

}  // namespace client::net::data::banghui
