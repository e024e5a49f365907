#include "client/net/data/role/SoulData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

const FieldTable& SoulData::fields() const {
  static const FieldTable TABLE{
      RECORD_FIELD(SoulData, id),
      RECORD_FIELD(SoulData, count),
  };
  return TABLE;
}

}  // namespace client::net::data::role
