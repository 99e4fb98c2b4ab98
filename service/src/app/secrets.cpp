/*
 * Reads a service key from a file, or creates the file on first use with 32 random bytes as 64 hex
 * characters; read_key refuses a file that group or others may access or that holds fewer than 32
 * characters.
 */
#include "app/secrets.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quillet::app {

namespace {
std::string read_key(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw std::runtime_error("cannot read key file " + path.string());
  // 077 covers every group and other permission bit, so mode 0640 is refused as well as 0644.
  if (st.st_mode & 077)
    throw std::runtime_error("key file " + path.string() + " may be read by others; make it mode 0600 (chmod 600)");
  std::ifstream in(path);
  std::string key;
  std::getline(in, key);
  while (!key.empty() && (key.back() == '\r' || key.back() == ' ')) key.pop_back();
  if (key.size() < 32) throw std::runtime_error("key file " + path.string() + " holds fewer than 32 characters");
  return key;
}
}  // namespace

std::string load_or_create_key(const std::string& dir, const std::string& file_name) {
  std::filesystem::path path = std::filesystem::path(dir) / file_name;
  if (std::filesystem::exists(path)) return read_key(path);
  std::filesystem::create_directories(dir);
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
  unsigned char raw[32];
  randombytes_buf(raw, sizeof raw);
  char hex[65];
  sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
  sodium_memzero(raw, sizeof raw);
  // O_EXCL fails if the file appeared after the exists() check, so a key another process wrote is
  // never overwritten.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return read_key(path);  // another process created it first
    throw std::runtime_error("cannot create key file " + path.string() + ": " + std::strerror(errno));
  }
  std::string line = std::string(hex) + "\n";
  // fsync puts the key on disk before it is returned and used.
  bool ok = ::write(fd, line.data(), line.size()) == ssize_t(line.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) throw std::runtime_error("cannot write key file " + path.string());
  return hex;
}

}  // namespace quillet::app
