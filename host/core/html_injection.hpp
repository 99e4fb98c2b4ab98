#pragma once
#include <string>
#include <string_view>

namespace quillet::host {

inline constexpr std::string_view kQWebChannelScriptPath = "/__host/qwebchannel.js";
inline constexpr std::string_view kBootstrapScriptPath = "/__host/bootstrap.js";

// The interface build writes its policy with the token %SERVICE_ORIGIN%
// where the venue service's origin belongs; without a configured origin
// the token is dropped, so the page may connect nowhere but itself.
std::string fill_policy(std::string_view policy_template, std::string_view service_origin);

// Puts the policy <meta> first in <head>, followed by the two bridge scripts,
// before anything of the document itself can run.
std::string inject_host_head(std::string_view html, std::string_view policy);

}  // namespace quillet::host
