/*
 * Drives three audio sources, one for the music and two for sounds. `OnCreated` adds them before
 * the other methods use them, and `SetMusicSystem` then applies the stored switches. Muting and
 * volume are set separately, so a change of one leaves the other as it was.
 */
#include "game/foundation/MusicSystem.h"

#include "engine/audio/AudioSource.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/PlayerPrefsSystem.h"

namespace game {

REGISTER_COMPONENT(MusicSystem);

void MusicSystem::OnCreated() {
    GetNode().KeepAcrossScenes();
    CheckAudioSource();
}

void MusicSystem::CheckAudioSource() {
    for (AudioSource** source : {&BGM, &Sound, &SoundUI}) {
        if (!*source) *source = &GetNode().Add<AudioSource>();
    }
    DefaultBGMVolume = kMusicVolume;
    BGM->SetVolume(DefaultBGMVolume);
    DefaultSoundVolume = Sound->Volume();
}

void MusicSystem::SetMusicSystem() {
    BGM->SetMuted(PlayerPrefsSystem::IsMuteBGM());
    Sound->SetMuted(PlayerPrefsSystem::IsMuteSound());
    SoundUI->SetMuted(PlayerPrefsSystem::IsMuteSound());
}

void MusicSystem::PlayBGM(eBundle stage, BGMName bgm, bool loop) {
    // A repeated request ignores `stage` and `loop` and does not restart a track that is playing.
    if (bgm == NowBGM) {
        if (!BGM->IsPlaying()) BGM->Play();
        return;
    }
    NowBGM = bgm;
    BGM->SetLoop(loop);
    const AudioClip* clip = ResourceStation::LoadAsset<AudioClip>(stage, EnumName(bgm));
    if (!clip || clip == BGM->Clip()) return;
    BGM->SetClip(clip);
    if (!BGM->IsMuted()) BGM->Play();
}

void MusicSystem::PlaySound(SoundName sound, bool isUI) {
    if (const AudioClip* clip = ResourceStation::LoadAsset<AudioClip>(eBundle::sound, EnumName(sound))) {
        (isUI ? SoundUI : Sound)->PlayOneShot(clip);
    }
}

void MusicSystem::SetBGMMute(bool mute) {
    BGM->SetMuted(mute);
    PlayerPrefsSystem::SetIsMuteBGM(mute);
    // A track chosen while muted was set but not started by `PlayBGM`, so it starts here.
    if (!mute && !BGM->IsPlaying()) BGM->Play();
}

void MusicSystem::SetSoundMute(bool mute) {
    Sound->SetMuted(mute);
    SoundUI->SetMuted(mute);
    PlayerPrefsSystem::SetIsMuteSound(mute);
}

void MusicSystem::SetVolumeDown(bool isDown) {
    // Computed from the default and not from the current volume, so a second call does not halve
    // again: from 1 it stays at 0.5. The interface's sounds keep their volume.
    Sound->SetVolume(isDown ? DefaultSoundVolume / 2 : DefaultSoundVolume);
}

void MusicSystem::SetVolumeZero(bool isZero) {
    BGM->SetVolume(isZero ? 0 : DefaultBGMVolume);
    Sound->SetVolume(isZero ? 0 : DefaultSoundVolume);
    SoundUI->SetVolume(isZero ? 0 : DefaultSoundVolume);
}

}  // namespace game
