/*
 * Lets a bot play the campaign from a prepared save until the player's data show the wanted
 * chapter or stage, or a limit runs out.
 */
#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/progress/PlayerDataSystem.h"
#include "playtest/bot/Bot.h"
#include "support/GameTest.h"

namespace game {
namespace {

using CampaignTest = GameTest;

TEST_F(CampaignTest, BotReachesChapterFiveFromAnEmptyField) {
    Start(SaveBuilder::Veteran());
    EXPECT_TRUE(playtest::Bot(Game()).PlayUntil([] { return PlayerDataSystem::Instance().GetChapter() == 5; }, 1200));
    RecordProperty("GameSeconds", static_cast<int>(Game().SecondsPlayed()));
}

TEST_F(CampaignTest, LostBossLeadsToTheRepeatingStageAndBack) {
    // Starts in chapter 5 at stage 10 with a single weapon on the platforms, from where the bot is
    // expected to lose to the boss.
    Start(SaveBuilder::Veteran().Scene("Level", 1).Scene("Chapter", 5).Scene("Stage", 10).Platforms({"Weapon1_5"}));
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    playtest::Bot bot(Game());

    // Each wait goes on from where the last one ended, so a failed one ends the test.
    ASSERT_TRUE(bot.PlayUntil([&] { return player.GetStage() == StageManager::INFINITE_STAGE; }, 60));
    EXPECT_TRUE(player.GetIsLossBoss());
    ASSERT_TRUE(bot.PlayUntil([&] { return player.GetStage() == StageManager::BOSS_STAGE; }, 240));
    EXPECT_EQ(player.GetChapter(), 5);
    ASSERT_TRUE(bot.PlayUntil([&] { return player.GetChapter() == 6; }, 900));
    EXPECT_FALSE(player.GetIsLossBoss());
    RecordProperty("GameSeconds", static_cast<int>(Game().SecondsPlayed()));
}

}  // namespace
}  // namespace game
