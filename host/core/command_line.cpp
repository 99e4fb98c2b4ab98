/*
 * Turns the argument list into a CommandLine: each flag sets one field or, for --eval-after-ready,
 * appends a script, and usage_text describes the same flags.
 */
#include "command_line.hpp"

#include <stdexcept>

namespace quillet::host {

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i], value;
    bool inline_value = false;
    if (auto eq = flag.find('='); flag.starts_with("--") && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      inline_value = true;
    }
    // take returns the inline value or consumes the next argument, advancing i so the loop skips
    // it.
    auto take = [&]() -> std::string {
      if (inline_value) return value;
      if (i + 1 >= args.size()) throw std::runtime_error("missing value after " + flag);
      return args[++i];
    };
    // A repeated flag overwrites the earlier value, while --eval-after-ready keeps every
    // occurrence in order; an inline value after --version or --help is ignored.
    if (flag == "--version")
      cl.show_version = true;
    else if (flag == "--help" || flag == "-h")
      cl.show_help = true;
    else if (flag == "--service-origin")
      cl.settings.service_origin = take();
    else if (flag == "--menu-origin")
      cl.settings.menu_origin = take();
    else if (flag == "--update-endpoint")
      cl.settings.update_endpoint = take();
    else if (flag == "--update-pubkey")
      cl.settings.update_pubkey = take();
    else if (flag == "--screenshot")
      cl.screenshot_path = take();
    else if (flag == "--eval-after-ready")
      cl.eval_after_ready.push_back(take());
    else
      throw std::runtime_error("unknown argument: " + args[i] + " (see --help)");
  }
  return cl;
}

std::string usage_text() {
  return "Usage: quillet-desktop [options]\n"
         "  --service-origin URL     venue service, e.g. http://127.0.0.1:8780 "
         "(QUILLET_SERVICE_ORIGIN)\n"
         "  --menu-origin URL        guest-menu web site (QUILLET_MENU_ORIGIN)\n"
         "  --update-endpoint URL    update manifest address (QUILLET_UPDATE_ENDPOINT)\n"
         "  --update-pubkey KEY      minisign public key, Base64 of the .pub file "
         "(QUILLET_UPDATE_PUBKEY)\n"
         "  --screenshot PATH        write the window as PNG once the interface is ready, then "
         "exit\n"
         "  --eval-after-ready JS    test automation: run JS (an async function body) after each "
         "readiness\n"
         "                           signal in turn and print its JSON result; repeatable\n"
         "  --version                print the version and exit\n"
         "Settings are read from the settings file, then the environment, then these flags.\n";
}

}  // namespace quillet::host
