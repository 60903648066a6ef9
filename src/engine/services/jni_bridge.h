#pragma once

#include <jni.h>

#include <string>

#include "engine/platform.h"

namespace fox {

/// The bridge to a Java host, whose activity class hands out the running activity through the static method
/// `Object rtnActivity()`. Whatever is missing or throws is passed over, and no exception stays pending.
class JniBridge : public HostBridge {
public:
    /// `vm` is null in a process without Java. `activityClass` is a path such as "org/example/Activity".
    JniBridge(JavaVM* vm, std::string activityClass) : vm_(vm), activityClass_(std::move(activityClass)) {}

    void callActivity(const std::string& method, bool argument) override;

private:
    JavaVM* vm_;
    std::string activityClass_;
};

}  // namespace fox
