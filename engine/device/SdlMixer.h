#pragma once

#include "engine/audio/AudioDevice.h"

namespace nightlanterns {

// The sound card. Where there is none it warns, and the device that it gives is silent.
std::unique_ptr<AudioDevice> openSdlMixer();

}  // namespace nightlanterns
