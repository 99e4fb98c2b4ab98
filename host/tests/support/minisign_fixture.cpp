/*
 * Makes minisign keys and signature files in two ways: in-process with libsodium, and by running
 * the external program named by MINISIGN_PROGRAM. generate() builds an Ed25519 pair with a random
 * 8-byte key id and returns the public key as Base64 of the whole .pub text. sign() signs either
 * the data or its BLAKE2b digest, then signs that signature together with the trusted comment to
 * make the global signature. sign_with_minisign_program() does the same through the real tool in a
 * scratch directory and returns its outputs.
 */
#include "minisign_fixture.hpp"

#include <sodium.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base64.hpp"

namespace quillet::host::testing {
namespace fs = std::filesystem;

TestSigningKey TestSigningKey::generate() {
  // Repeat calls return 1, not a negative value, so calling generate() many times is allowed.
  if (sodium_init() < 0) throw std::runtime_error("libsodium");
  unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES], id[8];
  crypto_sign_keypair(pk, sk);
  randombytes_buf(id, sizeof id);
  TestSigningKey key;
  key.key_id.assign(reinterpret_cast<char*>(id), 8);
  key.secret_key.assign(reinterpret_cast<char*>(sk), sizeof sk);
  // Public key blob: 2-byte algorithm tag, 8-byte id, 32-byte key, 42 bytes in all.
  std::string raw = "Ed" + key.key_id + std::string(reinterpret_cast<char*>(pk), sizeof pk);
  char id_hex[17];
  // 17 bytes hold 16 hex digits plus the terminating NUL.
  sodium_bin2hex(id_hex, sizeof id_hex, id, sizeof id);
  std::string file = "untrusted comment: minisign public key " + std::string(id_hex) + "\n" +
                     base64_encode(raw) + "\n";
  key.public_key_setting = base64_encode(file);
  return key;
}

std::string TestSigningKey::sign(const std::string& data, bool prehashed,
                                 const std::string& trusted_comment) const {
  auto sk = reinterpret_cast<const unsigned char*>(secret_key.data());
  std::string message = data;
  // Prehashed mode signs the 64-byte unkeyed BLAKE2b digest instead of the data; the tag below
  // becomes "ED".
  if (prehashed) {
    unsigned char digest[crypto_generichash_BYTES_MAX];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size(), nullptr, 0);
    message.assign(reinterpret_cast<char*>(digest), sizeof digest);
  }
  unsigned char sig[crypto_sign_BYTES], global[crypto_sign_BYTES];
  crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size(), sk);
  std::string sig_bytes(reinterpret_cast<char*>(sig), sizeof sig);
  // The global signature covers the 64 signature bytes followed by the comment text without its
  // "trusted comment: " prefix.
  std::string trusted = sig_bytes + trusted_comment;
  crypto_sign_detached(global, nullptr, reinterpret_cast<const unsigned char*>(trusted.data()),
                       trusted.size(), sk);
  // The Base64 line holds tag, key id and signature: 2 + 8 + 64 = 74 bytes.
  return "untrusted comment: signature from test key\n" +
         base64_encode((prehashed ? "ED" : "Ed") + key_id + sig_bytes) +
         "\ntrusted comment: " + trusted_comment + "\n" +
         base64_encode(std::string(reinterpret_cast<char*>(global), sizeof global)) + "\n";
}

namespace {

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

ProgramSignature sign_with_minisign_program(const std::string& data, bool legacy) {
  // mkdtemp overwrites the XXXXXX in tmpl, which then names the created directory.
  char tmpl[] = "/tmp/quillet-minisign-XXXXXX";
  if (!::mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  fs::path dir = tmpl;
  std::ofstream(dir / "archive", std::ios::binary) << data;
  std::string q = "'" + dir.string() + "'";
  // -W makes a key without a password; -l is added only when legacy is true; && means signing runs
  // only after key generation succeeds.
  std::string cmd = std::string(MINISIGN_PROGRAM) + " -G -W -p " + q + "/key.pub -s " + q +
                    "/key.sec >/dev/null && " + MINISIGN_PROGRAM + " -S " + (legacy ? "-l " : "") +
                    "-s " + q + "/key.sec -m " + q + "/archive -x " + q +
                    "/archive.minisig -t 'quillet-desktop test' >/dev/null";
  // On failure the exception carries the whole command, and the scratch directory stays on disk.
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("minisign failed: " + cmd);
  // The .pub text is Base64-encoded to match TestSigningKey::public_key_setting, while the
  // signature file is returned as plain text.
  ProgramSignature out{base64_encode(read(dir / "key.pub")), read(dir / "archive.minisig")};
  fs::remove_all(dir);
  return out;
}

}  // namespace quillet::host::testing
