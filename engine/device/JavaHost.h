#pragma once

#include <jni.h>

#include "engine/Host.h"

namespace nightlanterns {

// The static void methods of a Java class, looked up at every call. For the thread that `env`
// belongs to. No call leaves an exception pending.
class JavaHost final : public Host {
public:
    JavaHost(JNIEnv& env, const char* classPath) : _env(env), _classPath(classPath) {}

    void call(const char* method, const std::optional<std::string>& argument) override;

private:
    void lookUpAndCall(const char* method, const std::optional<std::string>& argument);

    JNIEnv& _env;
    const char* _classPath;
};

}  // namespace nightlanterns
