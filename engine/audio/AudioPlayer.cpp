/*
 * Plays effects and music on one device, with shared state behind a mutex that isn't recursive:
 * helpers that take or return a voice or a clip expect the caller to hold it. An effect claims a
 * voice, which stands for one device channel, and points it at a cached clip. It starts at once if
 * the clip is decoded, otherwise when the load job finishes and goes through the voices again.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

namespace nightlanterns {

AudioPlayer::AudioPlayer(Resources& resources, Decoder& decoder, AudioDevice& device, std::unique_ptr<Loader> loader)
    : _resources(resources), _decoder(decoder), _device(device), _loader(std::move(loader)) {
    for (int channel = 0; Voice & voice : _voices) voice.channel = channel++;
}

// The loader goes without the mutex held, because the job it waits for needs that mutex to finish.
AudioPlayer::~AudioPlayer() {
    // The device reads the clips, and a load that ends could start another.
    _loader.reset();
    stopAllEffects();
    stopMusic();
}

void AudioPlayer::preloadEffect(std::string_view name) {
    const std::lock_guard lock(_mutex);
    load(name);
}

EffectId AudioPlayer::playEffect(std::string_view name, EffectOptions options) {
    const std::lock_guard lock(_mutex);
    Voice& voice = spareVoice();
    // Must come before the overwrite, which forgets that the channel was started.
    stop(voice);
    // The count goes up first, so the first effect gets 1 and 0 stays `None`.
    const EffectId id{++_effectsPlayed};
    // The pause bits start out clear, so an earlier pause does not hold the new effect.
    voice = {voice.channel, id, &load(name), options};
    startIfReady(voice);
    return id;
}

EffectState AudioPlayer::stateOf(EffectId id) {
    const std::lock_guard lock(_mutex);
    const auto* voice = std::ranges::find(_voices, id, &Voice::id);
    // Idle voices carry the id `None` but have no clip, so asking for `None` gives `Over` too.
    if (voice == _voices.end() || isSilent(*voice)) return EffectState::Over;
    return voice->clip->decoded ? EffectState::Playing : EffectState::Decoding;
}

void AudioPlayer::stopEffect(EffectId id) {
    const std::lock_guard lock(_mutex);
    if (auto* voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) stop(*voice);
}

void AudioPlayer::stopAllEffects() {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) stop(voice);
}

void AudioPlayer::setEffectsVolume(float volume) {
    const std::lock_guard lock(_mutex);
    _effectsVolume = volume;
    for (const Voice& voice : _voices) {
        if (voice.started) _device.setVolume(voice.channel, volumeOf(voice));
    }
}

void AudioPlayer::pauseAllEffects(PausedBy who) { setPaused(who, true); }

void AudioPlayer::resumeAllEffects(PausedBy who) { setPaused(who, false); }

void AudioPlayer::discardPausedEffects(PausedBy who) {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        if (voice.pausedBy.test(static_cast<std::size_t>(who))) stop(voice);
    }
}

void AudioPlayer::playMusic(std::string_view name) {
    const std::lock_guard lock(_mutex);
    if (name == _music) return;
    // A failed start leaves the name empty, so asking for the track again tries again.
    _music = _resources.open(name, [&](const auto& file) { return _device.playMusic(file); }) ? name : "";
}

void AudioPlayer::stopMusic() {
    const std::lock_guard lock(_mutex);
    _music.clear();
    _device.stopMusic();
}

void AudioPlayer::setMusicPaused(bool paused) {
    const std::lock_guard lock(_mutex);
    _device.setMusicPaused(paused);
}

void AudioPlayer::setMusicVolume(float volume) {
    const std::lock_guard lock(_mutex);
    _device.setMusicVolume(volume);
}

const AudioPlayer::Clip& AudioPlayer::load(std::string_view name) {
    if (const auto known = _clips.find(name); known != _clips.end()) return known->second;

    // Entered before it is decoded, so a second request finds it and posts no second job. Map
    // nodes stay put and none is erased, so the job and the voices can keep its address.
    Clip& clip = _clips.emplace(name, Clip{std::string(name)}).first->second;
    _loader->post([this, &clip] {
        // Decoded before the lock is taken, so other calls go on meanwhile.
        auto sound = _resources.open(clip.name, [&](const auto& file) { return _decoder.sound(file); });
        const std::lock_guard lock(_mutex);
        clip.sound = std::move(sound);
        // Set even when there is no sound: a failed clip is not tried again, and voices waiting
        // for it are freed.
        clip.decoded = true;
        for (Voice& voice : _voices) startIfReady(voice);
    });
    return clip;
}

// With every channel taken, the oldest effect gives way.
AudioPlayer::Voice& AudioPlayer::spareVoice() {
    auto* silent = std::ranges::find_if(_voices, [this](const Voice& voice) { return isSilent(voice); });
    return silent != _voices.end() ? *silent : *std::ranges::min_element(_voices, {}, &Voice::id);
}

bool AudioPlayer::isSilent(const Voice& voice) {
    // A voice still waiting for its clip, or held before its start, counts as taken.
    return voice.clip == nullptr || (voice.started && !_device.isBusy(voice.channel));
}

void AudioPlayer::startIfReady(Voice& voice) {
    if (voice.clip == nullptr || !voice.clip->decoded || voice.started || voice.pausedBy.any()) return;
    if (!voice.clip->sound) return stop(voice);
    _device.play(voice.channel, voice.clip->name, *voice.clip->sound, voice.options.pan, volumeOf(voice));
    voice.started = true;
}

void AudioPlayer::setPaused(PausedBy who, bool paused) {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        // With both holding, a resume by `Host` leaves the bit of `Game` set, and the effect stays
        // paused.
        voice.pausedBy.set(static_cast<std::size_t>(who), paused);
        if (voice.started) _device.setPaused(voice.channel, voice.pausedBy.any());
        startIfReady(voice);
    }
}

void AudioPlayer::stop(Voice& voice) {
    if (voice.started) _device.stop(voice.channel);
    voice = {voice.channel};
}

float AudioPlayer::volumeOf(const Voice& voice) const {
    // A gain of 2 at volume 0.3 gives 0.6; at 0.8 it would give 1.6 and is cut to 1.
    return std::clamp(voice.options.gain * _effectsVolume, 0.0f, 1.0f);
}

}  // namespace nightlanterns
