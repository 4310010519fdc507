/*
 * Turns the settings in webAddresses into addresses for the platform to open.
 */
#include "shell/web.h"

#include "engine/resource/file_utils.h"
#include "engine/service/platform.h"

namespace shell {

void openPolicyPage(const std::string& path) {
    // Without a host, the leading slash is dropped: "/html/a.html" becomes the asset
    // "html/a.html".
    const std::string& host = webAddresses.policyHost;
    engine::platform().openUrl(host.empty() ? engine::fileUrl(engine::files().assetPath(path.substr(1)))
                                            : host + path);
}

void openFilingSite() {
    if (!webAddresses.filingSite.empty()) engine::platform().openUrl(webAddresses.filingSite);
}

}  // namespace shell
