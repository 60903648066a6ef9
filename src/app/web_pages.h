#pragma once

#include <string>

namespace fox {

/// Opens `path` of the host of the policy pages in the system browser.
void openWebPage(const std::string& path);
/// Opens the home page of the government's filing-record site.
void openFilingSite();

}  // namespace fox
