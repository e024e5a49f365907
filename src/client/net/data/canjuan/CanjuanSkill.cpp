/*
 * Lists a skill's id, its merged count and its nested CanjuanInfo records; CanjuanBag::putSkill()
 * tells skills apart by skill_id.
 */
#include "client/net/data/canjuan/CanjuanSkill.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::canjuan {

const FieldTable& CanjuanSkill::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CanjuanSkill, skill_id),
        RECORD_FIELD(CanjuanSkill, skill_count),
        RECORD_FIELD(CanjuanSkill, canjuan),
    };
    return TABLE;
}

}  // namespace client::net::data::canjuan
