#pragma once

namespace fox {

/// Tells the host activity whether the player has agreed to the privacy policy.
void callAndroid(bool decision);

/// Counts a visit of the main menu, once the player has decided on the privacy policy. False until then.
bool countMenuVisit();
/// Stores that the player has agreed or has chosen base mode.
void rememberConsentDecision();
/// Makes the next launch ask again.
void forgetConsentDecision();

}  // namespace fox
