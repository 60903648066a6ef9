// What a Java host finds in the library.

#include <jni.h>

#include "app/build_settings.h"
#include "engine/services/jni_bridge.h"
#include "host/native_entry.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) {
    fox::nativeEntry();
    return JNI_VERSION_1_6;
}

/// `static native int run()` of `org.lanternfox.Core`.
extern "C" JNIEXPORT jint Java_org_lanternfox_Core_run(JNIEnv* java, jclass /*core*/) {
    JavaVM* vm = nullptr;
    java->GetJavaVM(&vm);
    fox::JniBridge bridge(vm, fox::build::activityClass);
    return fox::runApp(bridge);
}
