/*
 * Joins a host from the settings to a path and hands the https address to the platform's browser.
 */
#include "app/web_pages.h"

#include "app/build_settings.h"
#include "engine/engine.h"

namespace fox {

void openWebPage(const std::string& path) {
    // Nothing is put between host and path, so `path` has to bring its own leading slash.
    platform().browser.open("https://" + settings().text("web_host", build::webHost) + path);
}

void openFilingSite() {
    platform().browser.open("https://" + settings().text("filing_host", build::filingHost) + "/");
}

}  // namespace fox
