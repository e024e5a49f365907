#include "client/net/data/spirit/SpiritMultiLearnRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::spirit {

const FieldTable& SpiritMultiLearnRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(SpiritMultiLearnRes, pos),
        RECORD_FIELD(SpiritMultiLearnRes, freeUsed),
        RECORD_FIELD(SpiritMultiLearnRes, gainSoul),
        RECORD_FIELD(SpiritMultiLearnRes, spirit),
    };
    return TABLE;
}

std::vector<SpiritData> SpiritMultiLearnRes::keptSpirits() const {
    std::vector<SpiritData> kept;
    for (const SpiritData& shell : spirit) {
        if (shell.itemid != SOLD_SPIRIT_A && shell.itemid != SOLD_SPIRIT_B) kept.push_back(shell);
    }
    return kept;
}

}  // namespace client::net::data::spirit
