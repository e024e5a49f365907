#include "client/net/data/equip/FragmentBagData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

const FieldTable& FragmentBagData::fields() const {
  static const FieldTable TABLE{
      RECORD_FIELD(FragmentBagData, fragments),
  };
  return TABLE;
}

void FragmentBagData::applyFragment(const role::SoulData& update) {
  auto& list = fragments.value();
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

}  // namespace client::net::data::equip
