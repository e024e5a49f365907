/*
 * Defines the record's destructor and moves where Image is a complete type, as its unique_ptr
 * members need.
 */
#include "client/ui/components/CellData.h"

#include "engine/display/Image.h"

namespace client::ui::components {

CellData::CellData() = default;
CellData::~CellData() = default;
CellData::CellData(CellData&&) noexcept = default;
CellData& CellData::operator=(CellData&&) noexcept = default;

}  // namespace client::ui::components
