/*
 * Lists the chance and the silver cost of a comprehension in one static table shared by all
 * instances.
 */
#include "client/net/data/skill/ProbData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::skill {

const FieldTable& ProbData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ProbData, prob),
        RECORD_FIELD(ProbData, yinbi),
    };
    return TABLE;
}

}  // namespace client::net::data::skill
