#pragma once

#include <string>

namespace shell {

/// The settings that name places on the web: scheme and host, with no slash at the end. Empty when not set.
struct WebAddresses {
    /// Takes the user centre's forms.
    std::string server;
    std::string policyHost;
    std::string filingSite;
};

inline WebAddresses webAddresses;

/// Opens a page, such as "/html/…", in the browser: on the policy host, or else the one that ships with the
/// app.
void openPolicyPage(const std::string& path);
/// Does nothing while no site is set.
void openFilingSite();

}  // namespace shell
