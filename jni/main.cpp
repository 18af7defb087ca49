// The library's face to Java: the start hook and the six entry points of AppActivity.

#include <jni.h>

#include "Classes/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/device/Desktop.h"
#include "engine/device/JavaHost.h"

namespace nightlanterns {
namespace {

// The exported functions below spell this same path in their names, so a change of package or
// class has to be made in both places.
constexpr const char* kActivity = "com/kestrum/nightlanterns/AppActivity";

// The order of the members matters: the application is built on the settings, so they must be
// constructed first.
struct Process {
    SettingsStore settings{SettingsStore::defaultFile()};
    GameApplication application{settings};
};

// Never destroyed: a host thread may still call in while the process exits.
Process& process() {
    // A local static is built once even if two threads arrive together. JNI_OnLoad makes the first
    // call, so the entry points find it ready.
    static auto* const instance = new Process;
    return *instance;
}

HostBridge& bridge() { return process().application.bridge(); }

// Null reads as empty.
std::string toString(JNIEnv& env, jstring text) {
    const char* characters = text != nullptr ? env.GetStringUTFChars(text, nullptr) : nullptr;
    // The JVM also gives null when it has no memory for the characters, and that reads as empty
    // too.
    if (characters == nullptr) return {};
    std::string result = characters;
    env.ReleaseStringUTFChars(text, characters);
    return result;
}

jboolean runGame(JNIEnv* env, jclass /*activity*/, jobjectArray resourceFolders) {
    std::vector<std::filesystem::path> folders(env->GetArrayLength(resourceFolders));
    for (jsize i = 0; std::filesystem::path & folder : folders) {
        folder = toString(*env, static_cast<jstring>(env->GetObjectArrayElement(resourceFolders, i++)));
    }
    // The host lives for the length of this call and holds to its `env`, which is valid only on
    // the calling thread.
    JavaHost host(*env, kActivity);
    return runOnDesktop(process().application, process().settings, host, std::move(folders)) ? JNI_TRUE : JNI_FALSE;
}

}  // namespace

extern "C" {

// Creates the application, and gives the activity its `runGame`, the frame loop.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    logDebug("main: the library is loaded");
    process();

    JNIEnv* env = nullptr;
    // Fails if this thread is not attached or the JVM lacks the version. JNI_ERR then makes Java
    // refuse the library.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // The signature means an array of strings in and a boolean out. It must match the parameters
    // of runGame, because the cast hides any difference from the compiler.
    const JNINativeMethod method{const_cast<char*>("runGame"), const_cast<char*>("([Ljava/lang/String;)Z"),
                                 reinterpret_cast<void*>(runGame)};
    // FindClass gives null when the class is not found, and the test keeps that null from reaching
    // RegisterNatives.
    jclass activity = env->FindClass(kActivity);
    return activity != nullptr && env->RegisterNatives(activity, &method, 1) == JNI_OK ? JNI_VERSION_1_6 : JNI_ERR;
}

// The JVM finds this and the functions below by their exported names, whereas runGame is
// registered by hand.
JNIEXPORT void Java_com_kestrum_nightlanterns_AppActivity_addMoney(JNIEnv*, jobject, jint amount) {
    bridge().addMoney(amount);
}

JNIEXPORT void Java_com_kestrum_nightlanterns_AppActivity_addLottery(JNIEnv*, jobject) { bridge().addLottery(); }

JNIEXPORT void Java_com_kestrum_nightlanterns_AppActivity_setLangcd(JNIEnv* env, jobject, jstring code) {
    bridge().setLangcd(toString(*env, code));
}

JNIEXPORT void Java_com_kestrum_nightlanterns_AppActivity_bgmPause(JNIEnv*, jobject) { bridge().bgmPause(); }

JNIEXPORT void Java_com_kestrum_nightlanterns_AppActivity_bgmResume(JNIEnv*, jobject) { bridge().bgmResume(); }

JNIEXPORT void Java_com_kestrum_nightlanterns_AppActivity_menuClose(JNIEnv*, jobject) { bridge().menuClose(); }

}  // extern "C"
}  // namespace nightlanterns
