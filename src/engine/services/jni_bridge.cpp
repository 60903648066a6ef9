/*
 * Calls an instance method that takes one boolean on the host's running activity. callActivity
 * gets the calling thread's Java environment and opens a frame for local references,
 * callOnActivity does the lookups and the call inside it, and callActivity then cleans up
 * whichever step that stopped at.
 */
#include "engine/services/jni_bridge.h"

namespace fox {
namespace {

/// Gives up at the first failure, whose exception is left for the caller to clear.
void callOnActivity(JNIEnv& java, const std::string& activityClass, const std::string& method,
                    bool argument) {
    jclass type = java.FindClass(activityClass.c_str());
    if (type == nullptr) return;
    jmethodID rtnActivity = java.GetStaticMethodID(type, "rtnActivity", "()Ljava/lang/Object;");
    if (rtnActivity == nullptr) return;
    jobject activity = java.CallStaticObjectMethod(type, rtnActivity);
    if (java.ExceptionCheck() || activity == nullptr || !java.IsInstanceOf(activity, type)) return;
    jmethodID callee = java.GetMethodID(type, method.c_str(), "(Z)V");
    if (callee != nullptr) java.CallVoidMethod(activity, callee, static_cast<jboolean>(argument));
}

}  // namespace

void JniBridge::callActivity(const std::string& method, bool argument) {
    constexpr jint localReferences = 4;
    JNIEnv* java = nullptr;
    // A thread that is not attached to the Java machine gets no environment, so its call does
    // nothing.
    if (vm_ == nullptr || vm_->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK) return;
    const bool hasFrame = java->PushLocalFrame(localReferences) == JNI_OK;
    if (hasFrame) callOnActivity(*java, activityClass_, method, argument);
    // This also clears the error that a failed PushLocalFrame leaves pending.
    java->ExceptionClear();
    if (hasFrame) java->PopLocalFrame(nullptr);
}

}  // namespace fox
