#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

/// A voice with its own volume: one main clip, which may loop, and any number of one-shots over it. It keeps its
/// state the same whether or not there is a sound device.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    const AudioClip* Clip() const { return clip_; }
    void SetClip(const AudioClip* clip);
    void SetLoop(bool loops) { loops_ = loops; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return isMuted_; }
    void SetMuted(bool muted);

    /// Starts the main clip from its beginning.
    void Play();
    void Stop();
    /// True from `Play` until `Stop`.
    bool IsPlaying() const { return isPlaying_; }
    void PlayOneShot(const AudioClip* clip);

    /// Tells of every clip that starts, muted or not.
    Signal<const AudioClip&> onPlayed;

private:
    void OnDisable() override { Stop(); }
    float AudibleVolume() const { return isMuted_ ? 0 : volume_; }
    void ApplyVolume() const;

    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    bool loops_ = false;
    bool isMuted_ = false;
    bool isPlaying_ = false;
};

}  // namespace engine
