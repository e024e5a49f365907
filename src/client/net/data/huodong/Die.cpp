/*
 * Looks up the prize row of a board square.
 */
#include "client/net/data/huodong/Die.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::huodong {

int Die::prizeRowAt(int square) const {
    // Tested before the list, so choices' entry 0 is not consulted.
    if (square == 0) return START_ROW;
    const Json* row = choices.at(square);
    return row == nullptr ? -1 : EcmaConvert::toInt32(*row);
}

}  // namespace client::net::data::huodong
