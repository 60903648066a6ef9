/*
 * Keeps one stored number that serves both as the mark of a decision and as the count of menu
 * visits after it.
 */
#include "app/consent.h"

#include <limits>

#include "engine/engine.h"

namespace fox {
namespace {

/// 0 stands for a player who has not decided.
constexpr const char* visitsKey = "appUseTime_new";

}  // namespace

void callAndroid(bool decision) {
    platform().host.callActivity("isUserAgreeYszc", decision);
}

bool countMenuVisit() {
    const int visits = settings().integer(visitsKey, 0);
    // The decision stores 1, so the next visit makes it 2. At the largest int the count stays put,
    // as one more would overflow.
    if (visits != 0 && visits < std::numeric_limits<int>::max()) settings().setInteger(visitsKey, visits + 1);
    return visits != 0;
}

void rememberConsentDecision() {
    if (settings().integer(visitsKey, 0) == 0) settings().setInteger(visitsKey, 1);
}

void forgetConsentDecision() {
    settings().setInteger(visitsKey, 0);
}

}  // namespace fox
