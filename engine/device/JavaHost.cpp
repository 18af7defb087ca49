/*
 * Each call finds the class and the static method afresh through JNI, inside a local frame that
 * frees the references made on the way.
 */
#include "engine/device/JavaHost.h"

#include "engine/base/Log.h"

namespace nightlanterns {

void JavaHost::call(const char* method, const std::optional<std::string>& argument) {
    // The frame loop never returns to Java, so nothing else would free the class and the string.
    constexpr jint kLocalReferences = 2;
    if (_env.PushLocalFrame(kLocalReferences) == JNI_OK) {
        lookUpAndCall(method, argument);
        _env.PopLocalFrame(nullptr);
    }
    // Also clears what a failed lookup left pending, which is why the lookups can simply return.
    _env.ExceptionClear();
}

void JavaHost::lookUpAndCall(const char* method, const std::optional<std::string>& argument) {
    jclass host = _env.FindClass(_classPath);
    if (host == nullptr) return;
    // The argument decides the overload: one `String`, or no parameters.
    jmethodID id = _env.GetStaticMethodID(host, method, argument ? "(Ljava/lang/String;)V" : "()V");
    if (id == nullptr) return;

    if (!argument) {
        _env.CallStaticVoidMethod(host, id);
    } else if (jstring text = _env.NewStringUTF(argument->c_str())) {
        _env.CallStaticVoidMethod(host, id, text);
    }
    if (_env.ExceptionCheck() == JNI_TRUE) logWarning("the host's %s failed", method);
}

}  // namespace nightlanterns
