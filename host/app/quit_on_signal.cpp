/*
 * Turns SIGTERM and SIGINT into QCoreApplication::quit through a socket pair: the handler only
 * writes a byte to one end, and a socket notifier on the event loop reads it from the other end
 * and quits.
 */
#include "quit_on_signal.hpp"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace quillet::host {
namespace {

int g_signal_pipe[2] = {-1, -1};

void on_signal(int) {
  char byte = 1;
  // Only write runs in the handler, because it is async-signal-safe and Qt calls are not.
  [[maybe_unused]] auto n = ::write(g_signal_pipe[0], &byte, 1);
}

}  // namespace

void quit_on_termination_signals() {
  // If the pair cannot be created, no handlers are installed and both signals keep their default
  // effect.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signal_pipe) != 0) return;
  auto* notifier =
      new QSocketNotifier(g_signal_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char byte;
    [[maybe_unused]] auto n = ::read(g_signal_pipe[1], &byte, 1);
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace quillet::host
