/*
 * Keeps a voice's state and passes changes to the open device, if there is one; the playing flag
 * and onPlayed work without it. Muting sends volume 0, so the main clip runs on unheard.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"

namespace engine {

// The device holds this source's address as an owner, so it must be told before the address goes
// away.
AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (isPlaying_ && clip != clip_) Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    isMuted_ = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!clip_) return;
    isPlaying_ = true;
    if (AudioDevice* device = AudioDevice::Current()) device->Stream(*this, *clip_, loops_, AudibleVolume());
    onPlayed(*clip_);
}

void AudioSource::Stop() {
    isPlaying_ = false;
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(*this);
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    if (!clip) return;
    AudioDevice* device = AudioDevice::Current();
    // A one-shot started while muted is not sent at all, so unmuting does not reveal it.
    if (device && AudibleVolume() > 0) device->PlayOneShot(*this, *clip, AudibleVolume());
    onPlayed(*clip);
}

void AudioSource::ApplyVolume() const {
    if (AudioDevice* device = AudioDevice::Current()) device->SetVolume(*this, AudibleVolume());
}

}  // namespace engine
