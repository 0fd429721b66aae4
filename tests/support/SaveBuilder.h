#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

namespace game {

/// A save for a test to start from, in the game's JSON form. Whatever it does not set takes a new player's value.
///
///     SaveBuilder::Veteran().Gems(100).Money("5000").Field({"Weapon1_1", "Weapon1_1"}).Scene("Stage", 10)
class SaveBuilder {
public:
    /// The bits of every tutorial tip.
    static constexpr int kAllTips = 0x7F83FDF;

    SaveBuilder();
    /// A player whom nothing interrupts: every tip is done and today's reward taken. Level 15 with four empty
    /// platforms and an empty field of 16 places, at stage 1 of chapter 1, having owned the first seven weapons.
    static SaveBuilder Veteran();
    /// tests/saves/late.json: some hours into the game, with a busy field and an absence and a daily reward to collect.
    static SaveBuilder Late();

    /// Sets a member of the root record, or of the main scene's.
    SaveBuilder& Root(std::string_view member, engine::Json value);
    SaveBuilder& Scene(std::string_view member, engine::Json value);

    SaveBuilder& Tips(int bits) { return Root("FeatureTip", bits); }
    SaveBuilder& Money(std::string amount) { return Scene("Money", std::move(amount)); }
    SaveBuilder& Item(std::string_view id, int count);
    SaveBuilder& Gems(int count) { return Item("11", count); }
    /// The weapons up to that level have been owned, and no others.
    SaveBuilder& OwnedUpTo(int level);
    /// Lays the weapons out in rows of four, well apart.
    SaveBuilder& Field(const std::vector<std::string>& weapons);
    /// From the first platform on; an empty id is an empty platform.
    SaveBuilder& Platforms(const std::vector<std::string>& weapons);

    std::string Text() const { return root_.Dump(); }
    /// The text that the game writes for this save, with every member that it leaves out at its value for a record made
    /// at `now`: one that loads clean.
    std::string WrittenText(engine::DateTime now) const;

private:
    engine::Json root_;
};

/// The text that the game writes for the record that a text describes, with each member that the text leaves out at its
/// value for a record made at `now`: one that reads back whole.
std::string WrittenText(std::string_view text, engine::DateTime now);

}  // namespace game
