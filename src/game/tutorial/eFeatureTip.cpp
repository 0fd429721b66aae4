/*
 * Converts feature tips to names and back through one table, kTipNames. AllFeatureTips joins its
 * entries into the set of known bits, which FeatureTipNames uses to tell whether it can name
 * everything in a set. A tip left out of the table can't be parsed, and a set holding its bits is
 * written as a number.
 */
#include "game/tutorial/eFeatureTip.h"

#include <utility>

namespace game {

namespace {

constexpr std::pair<std::string_view, eFeatureTip> kTipNames[] = {
    {"GameOpening", eFeatureTip::GameOpening},       {"MergeWeapon", eFeatureTip::MergeWeapon},
    {"DragToPlatform", eFeatureTip::DragToPlatform}, {"ClickStaff", eFeatureTip::ClickStaff},
    {"MergeWeapon2", eFeatureTip::MergeWeapon2},     {"Weapon1_4", eFeatureTip::Weapon1_4},
    {"Weapon1_5", eFeatureTip::Weapon1_5},           {"Weapon1_6", eFeatureTip::Weapon1_6},
    {"Weapon1_7", eFeatureTip::Weapon1_7},           {"IAP", eFeatureTip::IAP},
    {"FreeGacha", eFeatureTip::FreeGacha},           {"PlayerHead", eFeatureTip::PlayerHead},
    {"SlideAttck", eFeatureTip::SlideAttck},         {"DragToPlatform2", eFeatureTip::DragToPlatform2},
    {"PlayerLv3", eFeatureTip::PlayerLv3},           {"PlayerLv5", eFeatureTip::PlayerLv5},
    {"PlayerLv7", eFeatureTip::PlayerLv7},           {"PlayerLv10", eFeatureTip::PlayerLv10},
    {"PlayerLv12", eFeatureTip::PlayerLv12},         {"PlayerLv15", eFeatureTip::PlayerLv15},
    {"PopupRate", eFeatureTip::PopupRate},
};

}  // namespace

eFeatureTip AllFeatureTips() {
    eFeatureTip all = eFeatureTip::None;
    for (const auto& [name, tip] : kTipNames) all = all | tip;
    return all;
}

std::optional<eFeatureTip> ParseFeatureTip(std::string_view name) {
    // None is not in the table, where its empty set of bits would match every value in
    // FeatureTipNames.
    if (name == "None") return eFeatureTip::None;
    for (const auto& [tipName, tip] : kTipNames) {
        if (tipName == name) return tip;
    }
    return std::nullopt;
}

std::string FeatureTipNames(eFeatureTip tips) {
    // One unknown bit turns the whole set into a number, so no bit is lost from the text.
    if ((tips & AllFeatureTips()) != tips) return std::to_string(static_cast<std::int32_t>(tips));
    std::string names;
    for (const auto& [name, tip] : kTipNames) {
        if ((tips & tip) == tip) names.append(names.empty() ? "" : ", ").append(name);
    }
    return names.empty() ? "None" : names;
}

}  // namespace game
