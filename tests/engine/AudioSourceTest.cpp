/*
 * Checks audio sources against SDL_mixer's own state, using a dummy driver so that no sound
 * hardware is needed. Music goes through the mixer's single music stream and one-shot sounds
 * through its channels, so the tests query the two separately. The driver hint is global to the
 * process, so each test sets it before opening the device. Clips are declared before the world,
 * which makes them outlive the sources that point to them.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Half a minute of mono sound, in the simplest format that the mixer reads.
std::string LongWave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain C string would end. The
    // sizes in the header count the 0x40000 data bytes, so a change of length must change both.
    return "RIFF\x24\0\4\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\0\4\0"s +
           std::string(0x40000, '\x80');
}

TEST(AudioSourceTest, EachSourceControlsItsOwnSoundsAndTakesThemAlongWhenItGoes) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto device = AudioDevice::Open();
    ASSERT_TRUE(device);
    const AudioClip clip("Tone", LongWave);
    World world({.sortingLayers = {"Default"}}, 1);
    auto& music = Node::Create("Music").Add<AudioSource>();
    auto& effects = Node::Create("Effects").Add<AudioSource>();

    music.SetClip(&clip);
    music.SetVolume(0.5f);
    music.Play();
    effects.PlayOneShot(&clip);
    effects.SetMuted(true);
    effects.PlayOneShot(&clip);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // The sound started before muting still runs, at volume 0, while the one asked for afterwards
    // takes no channel.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), 0);

    effects.GetNode().Destroy();
    // The destroyed node's sounds are checked after a frame, which gives the world time to remove
    // it.
    world.Frame(0.1f);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST(AudioSourceTest, APauseFreesTheDeviceAndTheMusicGoesOnFromWhereItWas) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const Log::Capture log;
    const auto device = AudioDevice::Open();
    const AudioClip clip("Tone", LongWave);
    const World world({.sortingLayers = {"Default"}}, 1);
    auto& music = Node::Create("Music").Add<AudioSource>();
    music.SetClip(&clip);
    music.Play();
    Mix_SetMusicPosition(10);

    device->SetPaused(true);
    // SDL_mixer answers 0 here when no device is open, so the pause has really closed it.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    music.SetVolume(0.25f);
    // A one-shot sound asked for during a pause is dropped, not saved up; the volume set above is
    // kept and applied on reopening.
    music.PlayOneShot(&clip);
    device->SetPaused(false);
    EXPECT_GE(Mix_GetMusicPosition(nullptr), 10);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Playing(-1), 0);

    device->SetPaused(true);
    // Stopping while the device is closed must also cancel the music that reopening would resume.
    music.Stop();
    device->SetPaused(false);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(log.Errors().empty());
}

TEST(AudioSourceTest, WithoutADeviceItPlaysSilently) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    const Log::Capture log;
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_TRUE(log.Contains("without sound"));

    const AudioClip clip("Tone", LongWave);
    const World world({.sortingLayers = {"Default"}}, 1);
    auto& source = Node::Create("Music").Add<AudioSource>();
    source.SetClip(&clip);
    source.Play();
    // The source keeps its own playing state, so game code that waits for it behaves the same
    // without sound.
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
