/*
 * Keeps the enabled listeners in the order of their enabling, so disabling the latest hands over
 * to the one before it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

PerRun<std::vector<AudioListener*>> listeners;

} // namespace

AudioListener* AudioListener::Current() {
    return listeners->empty() ? nullptr : listeners->back();
}

void AudioListener::OnEnable() {
    listeners->push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(*listeners, this);
}

} // namespace Engine
