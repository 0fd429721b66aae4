#pragma once

#include "game/foundation/SingletonMono.h"
#include "game/foundation/SoundName.h"
#include "game/foundation/eBundle.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays the music, the game's sounds and the interface's sounds, each on a source of its own, and keeps the two mute
/// switches in the preferences. It survives scene loads.
class MusicSystem final : public SingletonMono<MusicSystem> {
public:
    AudioSource* BGM = nullptr;
    AudioSource* Sound = nullptr;
    AudioSource* SoundUI = nullptr;
    float DefaultBGMVolume = kMusicVolume;
    float DefaultSoundVolume = 1;
    BGMName NowBGM = BGMName::None;

    /// Adds the sources that are missing and takes the default volumes.
    void CheckAudioSource();
    /// Applies the stored mute switches.
    void SetMusicSystem();

    /// The track that was asked for last only starts again when it has stopped.
    void PlayBGM(eBundle stage, BGMName bgm, bool loop);
    void PlaySound(SoundName sound, bool isUI);

    void SetBGMMute(bool mute);
    void SetSoundMute(bool mute);
    /// Halves the game's sounds while a popup is open. It is set, not counted.
    void SetVolumeDown(bool isDown);
    void SetVolumeZero(bool isZero);
    /// There is nothing to wait for: clips are decoded when they are first played.
    void WaitInitializing() {}

private:
    static constexpr float kMusicVolume = 0.6f;

    void OnCreated() override;
};

}  // namespace game
