/*
 * Runs the app without Java; nativeEntry() comes first because runApp() needs its object.
 */
#include "app/build_settings.h"
#include "engine/services/jni_bridge.h"
#include "host/native_entry.h"

int main() {
    fox::nativeEntry();
    fox::JniBridge withoutJava(nullptr, fox::build::activityClass);
    return fox::runApp(withoutJava);
}
