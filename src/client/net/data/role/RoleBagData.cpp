#include "client/net/data/role/RoleBagData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

const FieldTable& RoleBagData::fields() const {
  static const FieldTable TABLE{
      RECORD_FIELD(RoleBagData, roles),
      RECORD_FIELD(RoleBagData, souls),
  };
  return TABLE;
}

void RoleBagData::applySoul(const SoulData& update) {
  auto& list = souls.value();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->id != update.id) continue;
    if (update.count == 0) {
      list.erase(it);
    } else {
      *it = update;
    }
    return;
  }
  if (update.count != 0) list.push_back(update);
}

}  // namespace client::net::data::role
