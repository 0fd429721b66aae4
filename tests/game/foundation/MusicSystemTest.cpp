/*
 * Counts the starts of the background track through its onPlayed event and checks how muting
 * affects it, within one run and across a restart.
 */
#include "game/foundation/MusicSystem.h"

#include "engine/audio/AudioSource.h"
#include "support/GameTest.h"

namespace game {
namespace {

using MusicSystemTest = GameTest;

TEST_F(MusicSystemTest, ATrackStartsOnlyWhenItIsNewOrHasStopped) {
    Game();
    MusicSystem& music = MusicSystem::Instance();
    int starts = 0;
    music.BGM->onPlayed.Add([&](const AudioClip&) { ++starts; });
    music.PlayBGM(eBundle::bgm_stage1, BGMName::Ch_Forest, true);
    music.PlayBGM(eBundle::bgm_stage1, BGMName::Ch_Forest, true);
    EXPECT_EQ(starts, 1);
    music.BGM->Stop();
    music.PlayBGM(eBundle::bgm_stage1, BGMName::Ch_Forest, true);
    EXPECT_EQ(starts, 2);

    music.SetBGMMute(true);
    // While muted, a new track replaces the clip without starting; lifting the mute then starts
    // it, which makes the third start.
    music.PlayBGM(eBundle::bgm_stage1, BGMName::BossBattle, true);
    EXPECT_EQ(music.BGM->Clip()->Name(), "BossBattle");
    EXPECT_EQ(starts, 2);
    music.SetBGMMute(false);
    EXPECT_EQ(starts, 3);
}

TEST_F(MusicSystemTest, TheMuteSwitchesOutliveTheRun) {
    Start(SaveBuilder::Veteran());
    MusicSystem::Instance().SetSoundMute(true);
    Restart();
    const MusicSystem& music = MusicSystem::Instance();
    // One sound switch covers both the Sound and SoundUI sources and leaves the music alone.
    EXPECT_TRUE(music.Sound->IsMuted());
    EXPECT_TRUE(music.SoundUI->IsMuted());
    EXPECT_FALSE(music.BGM->IsMuted());
}

}  // namespace
}  // namespace game
