#include "client/ui/data/crew/ChengHaoInfo.h"

#include <cmath>

#include "client/net/data/EcmaConvert.h"

namespace client::ui::data::crew {

// Rounded first so that a product of decimal rates (0.07 x 100 x 3) reads as written rather
// than as its binary neighbour.
std::string ChengHaoInfo::numberText(double value) {
    const double rounded = std::round(value * 1e6) / 1e6;
    return net::data::EcmaConvert::toText(engine::codec::Json(rounded)).value_or("0");
}

std::string ChengHaoInfo::bonusText(double rate, int level) {
    return rate < 1 ? numberText(rate * 100 * level) + "%" : numberText(rate * level);
}

}  // namespace client::ui::data::crew
