// quillet-desktop: one window around the embedded interface.
#include <unistd.h>

#include <QApplication>
#include <QStandardPaths>
#include <QWebChannel>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app_menu.hpp"
#include "automation.hpp"
#include "command_line.hpp"
#include "embedded_assets.hpp"
#include "host_bridge.hpp"
#include "html_injection.hpp"
#include "main_window.hpp"
#include "quit_on_signal.hpp"
#include "scheme_handler.hpp"
#include "update_runner.hpp"
#include "version.hpp"

using namespace quillet::host;

namespace {

// An unset variable gives nullopt, so it stays distinct from one set to an empty string.
std::optional<std::string> env_value(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

// The settings file, the environment and the command line are read on every start; merge_settings
// combines them.
HostSettings load_settings(const CommandLine& cl) {
  auto file = read_settings_file(default_settings_path(env_value));
  return merge_settings(file, read_settings_env(env_value), cl.settings);
}

// An unreadable link gives an empty path, which later rules out restarting.
std::string running_executable() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

int fail(const std::string& message) {
  std::fprintf(stderr, "quillet-desktop: %s\n", message.c_str());
  return 1;
}

}  // namespace

// Parsing and settings errors are printed and give status 1; --version and --help exit 0 before
// settings are read.
int main(int argc, char** argv) {
  CommandLine cl;
  HostSettings settings;
  try {
    cl = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.show_version) return std::printf("quillet-desktop %s\n", kHostVersion.data()), 0;
    if (cl.show_help) return std::printf("%s", usage_text().c_str()), 0;
    settings = load_settings(cl);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  const std::string executable = running_executable();

  // Chromium refuses to run its sandbox as root; these machines run as root.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The scheme is registered before the application object is constructed.
  register_app_scheme();
  // The engine shares its GL context with the widgets; set before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication::setApplicationName("quillet-desktop");
  QApplication::setApplicationDisplayName("Quillet");
  QApplication::setApplicationVersion(QString::fromUtf8(kHostVersion.data(), kHostVersion.size()));
  QApplication app(argc, argv);
  quit_on_termination_signals();

  const AssetTable assets = embedded_assets();
  // Startup stops if the embedded assets lack index.html.
  if (!resolve_asset(assets, "/index.html"))
    return fail("the embedded interface has no index.html");

  // A persistent profile: the signed-in session and preferences survive restarts.
  auto profile = std::make_unique<QWebEngineProfile>("quillet");
  const QString data_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  profile->setPersistentStoragePath(data_dir + "/profile");
  // Cookies are kept for the session only, nothing is cached over HTTP, and every download is
  // cancelled; files are saved only through the bridge's saveDialog and writeFile.
  profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  profile->setHttpCacheType(QWebEngineProfile::NoCache);
  QObject::connect(profile.get(), &QWebEngineProfile::downloadRequested,
                   [](QWebEngineDownloadRequest* download) { download->cancel(); });
  const QString service_origin = QString::fromStdString(settings.service_origin);
  // The handler serves the embedded assets with their policy text filled in with the service
  // origin, plus the bootstrap script; the profile owns it.
  auto* scheme_handler = new SchemeHandler(
      assets, QByteArray::fromStdString(fill_policy(assets.policy, settings.service_origin)),
      bootstrap_script(QString::fromUtf8(kHostVersion.data(), kHostVersion.size()), service_origin,
                       QString::fromStdString(settings.menu_origin)),
      profile.get());
  profile->installUrlSchemeHandler(kScheme, scheme_handler);

  auto window = std::make_unique<MainWindow>(profile.get());
  // The scripts are converted to a QStringList by a lambda called on the spot.
  Automation automation(window.get(), window->page(), QString::fromStdString(cl.screenshot_path),
                        [&] {
                          QStringList s;
                          for (auto& script : cl.eval_after_ready)
                            s << QString::fromStdString(script);
                          return s;
                        }());
  // Console output is echoed only when automation has something to do.
  window->page()->set_console_echo(automation.active());
  // An empty service origin gives nullopt, so the bridge refuses every HTTP call. The bridge is a
  // child of the window, and its ready callback reaches the automation object, which outlives the
  // window.
  auto* bridge = new HostBridge(
      settings.service_origin.empty() ? std::nullopt : parse_origin(settings.service_origin),
      window.get(), [&automation](const QString& route) { automation.on_ready(route); },
      window.get());
  // The channel belongs to the page and publishes the bridge under the name the bootstrap script
  // reads.
  auto* channel = new QWebChannel(window->page());
  channel->registerObject("host", bridge);
  window->page()->setWebChannel(channel);
  // Each finished load goes to the automation object, which arms its deadline only before the
  // first ready.
  QObject::connect(window->page(), &QWebEnginePage::loadFinished, &automation,
                   &Automation::on_load_finished);
  bool restart = false;
  // The update callback only marks the restart and quits the loop; the restart itself happens
  // after cleanup.
  UpdateRunner updater(settings, executable, window.get(), [&restart] {
    restart = true;
    QCoreApplication::quit();
  });

  install_menu_bar(window.get(), with_reload_item(standard_menu_bar()),
                   [&window](const QString& id) {
                     // Ids not listed here are ignored.
                     if (id == kReloadItemId)
                       window->page()->runJavaScript("location.reload()");
                     else if (id == "quit")
                       QCoreApplication::quit();
                     else if (id == "close-window")
                       window->close();
                     else if (id == "undo")
                       window->page()->triggerAction(QWebEnginePage::Undo);
                     else if (id == "redo")
                       window->page()->triggerAction(QWebEnginePage::Redo);
                     else if (id == "cut")
                       window->page()->triggerAction(QWebEnginePage::Cut);
                     else if (id == "copy")
                       window->page()->triggerAction(QWebEnginePage::Copy);
                     else if (id == "paste")
                       window->page()->triggerAction(QWebEnginePage::Paste);
                     else if (id == "select-all")
                       window->page()->triggerAction(QWebEnginePage::SelectAll);
                     else if (id == "fullscreen")
                       window->isFullScreen() ? window->showNormal() : window->showFullScreen();
                     else if (id == "minimize")
                       window->showMinimized();
                   });
  window->centre_on_screen();
  window->page()->load(QUrl(QString("%1://%2/index.html").arg(kScheme, kAppHost)));
  window->show();
  // The updater starts only after the window is shown.
  updater.start();

  const int status = app.exec();

  // Page before profile, so the engine writes the page's storage out.
  window.reset();
  profile.reset();
  // execv replaces this process with the executable found at startup, using the same arguments; it
  // returns only on failure. Without a known executable the exit status is returned instead.
  if (restart && !executable.empty()) {
    ::execv(executable.c_str(), argv);
    return fail("could not restart into the installed update: " +
                std::string(std::strerror(errno)));
  }
  return status;
}
