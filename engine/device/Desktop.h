#pragma once

#include "engine/Application.h"

namespace nightlanterns {

// Runs the application in a window until it ends. False, after a warning, if it could not start.
//
// A phone's activity knows when it goes to the background. Here the window does, so the host is told
// through its methods `onPause` and `onResume`.
bool runOnDesktop(Application& application, SettingsStore& settings, Host& host,
                  std::vector<std::filesystem::path> resourceFolders);

}  // namespace nightlanterns
