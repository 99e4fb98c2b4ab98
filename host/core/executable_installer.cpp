/*
 * Replaces the running Linux executable with a downloaded one. install checks the ELF header, then
 * writes the new file next to the target with the same permission bits and syncs it. It keeps the
 * previous file as a hard link named .old and renames the new file over the target. Last, it syncs
 * the directory so the rename persists.
 */
#include "executable_installer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillet::host {
namespace {

std::string errno_text(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// Writes all of bytes, retrying on EINTR and carrying on after short writes; returns an error
// text, or nullopt on success.
std::optional<std::string> write_synced(const std::string& path, std::string_view bytes,
                                        mode_t mode) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return errno_text("cannot create " + path);
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      auto err = errno_text("cannot write " + path);
      ::close(fd);
      return err;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // fchmod sets the mode exactly, since the mode given to open is reduced by the umask.
  if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
    auto err = errno_text("cannot finish " + path);
    ::close(fd);
    return err;
  }
  if (::close(fd) != 0) return errno_text("cannot close " + path);
  return std::nullopt;
}

void sync_directory_of(const std::string& path) {
  auto slash = path.rfind('/');
  // "/opt/q/quillet" gives "/opt/q", "/quillet" gives "/", and a bare name gives ".".
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

ExecutableInstaller::ExecutableInstaller(std::string target) : target_(std::move(target)) {}

std::optional<std::string> ExecutableInstaller::install(std::string_view archive) {
  // Every ELF file starts with 0x7f followed by "ELF".
  if (!archive.starts_with("\x7f"
                           "ELF"))
    return "the update archive is not a Linux executable";
  struct stat current {};
  if (::stat(target_.c_str(), &current) != 0) return errno_text("cannot find " + target_);

  const std::string fresh = target_ + ".new", old = target_ + ".old";
  // Only the permission bits of the current file are carried over.
  if (auto err = write_synced(fresh, archive, current.st_mode & 0777)) {
    ::unlink(fresh.c_str());
    return err;
  }
  ::unlink(old.c_str());
  if (::link(target_.c_str(), old.c_str()) != 0) {
    auto err = errno_text("cannot keep the old executable as " + old);
    ::unlink(fresh.c_str());
    return err;
  }
  // rename replaces the target in one step, so the path always names either the old or the new
  // file.
  if (::rename(fresh.c_str(), target_.c_str()) != 0) {
    auto err = errno_text("cannot put the new executable in place");
    ::unlink(fresh.c_str());
    return err;
  }
  // A failed directory sync is not reported.
  sync_directory_of(target_);
  return std::nullopt;
}

}  // namespace quillet::host
