/*
 * Plays one streamed track and up to 24 one-shots at a time through SDL_mixer. Both are tagged
 * with the source that started them, so that SetVolume and Stop can find them; these pointers are
 * only compared, not followed. Pausing closes the mixer and frees the decoded chunks, while Track
 * keeps the bytes and position from which Open resumes.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kMixerChannels = 24;
constexpr int kEveryChannel = -1;

// Maps 0 to 1 onto the mixer's range, so 0.5 becomes 64 of 128. The clamp matters because
// SDL_mixer takes a negative volume as a query and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

// Does not copy: the bytes must outlive every read from the stream.
SDL_RWops* StreamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

struct AudioDevice::Mixer {
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk* Decoded(const AudioClip& clip) {
        auto found = chunks.find(clip.Name());
        if (found == chunks.end()) {
            const std::string ogg = clip.ReadOgg();
            // The 1 makes the loader close the stream. A failed decode is stored as null, so it is
            // logged once and not tried again until Close clears the chunks.
            found = chunks.emplace(clip.Name(), Chunk(Mix_LoadWAV_RW(StreamOver(ogg), 1), Mix_FreeChunk)).first;
            if (!found->second) Log::Error("Cannot decode the sound {0}: {1}", clip.Name(), Mix_GetError());
        }
        return found->second.get();
    }

    bool Open() {
        isOpen = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
        if (!isOpen) {
            Log::Warning("Playing without sound: {0}", Mix_GetError());
            return false;
        }
        Mix_AllocateChannels(kMixerChannels);
        // PlayOneShot looks for free and oldest channels by group, so all of them must be in group
        // 0.
        Mix_GroupChannels(0, kMixerChannels - 1, 0);
        // Resumes the track after a pause; at the first opening there is no owner and nothing
        // starts.
        PlayMusic();
        return true;
    }

    void Close() {
        // Lets the destructor follow a pause without closing twice.
        if (!std::exchange(isOpen, false)) return;
        // A track that has already ended loses its owner, so it does not start again on reopening.
        // The lower bound covers a format whose position is unknown, reported as -1: it restarts
        // from 0.
        if (music && Mix_PlayingMusic()) {
            track.position = std::max(Mix_GetMusicPosition(music.get()), 0.0);
        } else {
            track.owner = nullptr;
        }
        // Music and chunks must be freed while the mixer is still open.
        music.reset();
        channelOwners = {};
        chunks.clear();
        Mix_CloseAudio();
    }

    void PlayMusic() {
        if (!isOpen || !track.owner) return;
        music.reset(Mix_LoadMUS_RW(StreamOver(track.ogg), 1));
        Mix_VolumeMusic(MixerVolume(track.volume));
        // A loop count of -1 repeats for ever and 1 plays once. The fade lasts 0 ms; this call is
        // what accepts a starting position.
        if (!music || Mix_FadeInMusicPos(music.get(), track.loops ? -1 : 1, 0, track.position) != 0) {
            Log::Error("Cannot play the music {0}: {1}", track.name, Mix_GetError());
        }
    }

    /// All that it takes to go on with the music after a pause.
    struct Track {
        const AudioSource* owner = nullptr;
        std::string name;
        /// The music is decoded from these bytes while it plays.
        std::string ogg;
        bool loops = false;
        float volume = 1;
        double position = 0;
    };

    bool isOpen = false;
    std::map<std::string, Chunk> chunks;
    std::array<const AudioSource*, kMixerChannels> channelOwners{};
    Track track;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    std::unique_ptr<AudioDevice> device(new AudioDevice);
    // On failure the device is destroyed here, which also sets Current back to null.
    return device->mixer_->Open() ? std::move(device) : nullptr;
}

AudioDevice::AudioDevice() : mixer_(std::make_unique<Mixer>()) {
    current_ = this;
}

AudioDevice::~AudioDevice() {
    current_ = nullptr;
    mixer_->Close();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// An open device would go on being fed silence, which is most of what a minimised game would cost.
void AudioDevice::SetPaused(bool isPaused) {
    if (isPaused) {
        mixer_->Close();
    } else if (!mixer_->isOpen) {
        mixer_->Open();
    }
}

void AudioDevice::Stream(const AudioSource& source, const AudioClip& clip, bool loops, float volume) {
    // The old music still streams from track.ogg, so it must go before the next line replaces
    // those bytes.
    mixer_->music.reset();
    // The position is left out and so starts at 0. During a pause this only records the track, and
    // reopening starts it.
    mixer_->track = {&source, clip.Name(), clip.ReadOgg(), loops, volume};
    mixer_->PlayMusic();
}

void AudioDevice::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    // One-shots requested during a pause are dropped, not queued.
    if (!mixer_->isOpen) return;
    Mix_Chunk* chunk = mixer_->Decoded(clip);
    if (!chunk) return;
    // With every channel busy, the sound that has played longest is the one least missed.
    int channel = Mix_GroupAvailable(0);
    // The oldest may finish between the two calls, which gives -1; channel 0 is used then.
    if (channel < 0) channel = std::max(Mix_GroupOldest(0), 0);
    mixer_->channelOwners.at(channel) = &source;
    // A channel keeps the volume of its previous sound, so it is set for each new one.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void AudioDevice::SetVolume(const AudioSource& source, float volume) {
    if (mixer_->track.owner == &source) {
        mixer_->track.volume = volume;
        Mix_VolumeMusic(MixerVolume(volume));
    }
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        if (mixer_->channelOwners[channel] == &source) Mix_Volume(channel, MixerVolume(volume));
    }
}

void AudioDevice::Stop(const AudioSource& source) {
    if (mixer_->track.owner == &source) {
        mixer_->music.reset();
        // Otherwise reopening after a pause would bring the stopped track back.
        mixer_->track.owner = nullptr;
    }
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        if (mixer_->channelOwners[channel] != &source) continue;
        Mix_HaltChannel(channel);
        mixer_->channelOwners[channel] = nullptr;
    }
}

}  // namespace engine
