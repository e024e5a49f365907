#pragma once

#include "client/common/dat/rows/ItemRow.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"

// What the shop rows show of a gift pack before it is bought.
namespace client::ui::displays::store::GiftPreview {

// The entries of the pack's `spec.params.items` in order (`id`, `count`), then silver (-2) of
// `money.point` when it is above 0; empty for a pack without `spec.params` or without a row.
bag::LiBaoInfoWindow::Items contents(const ::client::common::dat::ItemRow* itemRow);
// The preview window "预览物品" of a list of items, behind the busy overlay until it is built.
void show(bag::LiBaoInfoWindow::Items items);

}  // namespace client::ui::displays::store::GiftPreview
