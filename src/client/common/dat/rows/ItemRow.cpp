/*
 * Picks an item row's texts and grade, and finds the row for an item id by mapping the id to a
 * table first.
 */
#include "client/common/dat/rows/ItemRow.h"

#include <cmath>

#include "client/common/enum/ItemType.h"
#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

namespace client::common::dat {

std::string ItemRow::aptitudeText() const {
    // An unset grade is NaN and has to be caught before it is turned into text.
    return std::isnan(aptitude) ? std::string() : engine::codec::numberToText(aptitude);
}

std::string ItemRow::infoName() const { return info ? info->name.value_or("") : std::string(); }

std::string ItemRow::infoDesc() const { return info ? info->desc.value_or("") : std::string(); }

std::string ItemRow::shownName() const {
    const std::string fromInfo = infoName();
    // Emptiness decides here, so an info whose name is missing or blank falls back to the row's
    // name.
    return fromInfo.empty() ? name.value_or("") : fromInfo;
}

std::string ItemRow::shownDesc() const {
    const std::string fromInfo = infoDesc();
    return fromInfo.empty() ? desc.value_or("") : fromInfo;
}

// The presence of an info decides: one without a name gives an empty string, where shownName would
// fall back.
std::string ItemRow::infoOrRowName() const { return info ? info->name.value_or("") : name.value_or(""); }

std::string ItemRow::infoOrRowDesc() const { return info ? info->desc.value_or("") : desc.value_or(""); }

int ItemRow::grade() const { return net::data::EcmaConvert::toInt32(aptitude); }

const ItemRow* itemRow(long long id) {
    const auto table = enum_::ItemType::getDatTypeByItemid(id);
    if (!table) return nullptr;
    for (const auto& sheet : {SKILL_SHEET, ZHUANGBEI_SHEET, LIBAO_SHEET, FUZHU_SHEET, TESHU_SHEET})
        if (sheet.table == *table) return row(sheet, id);
    return nullptr;
}

}  // namespace client::common::dat
