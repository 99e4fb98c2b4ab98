#pragma once
#include <string>

namespace quillet::host::testing {

// A minisign key pair made in-process, in the formats the updater reads.
struct TestSigningKey {
  std::string public_key_setting;  // Base64 of the .pub file text (152 characters)
  std::string secret_key;          // libsodium Ed25519 secret key
  std::string key_id;              // 8 bytes

  static TestSigningKey generate();
  // The text of a .minisig file; `prehashed` selects the "ED" form.
  std::string sign(const std::string& data, bool prehashed,
                   const std::string& trusted_comment = "timestamp:0") const;
};

// A key pair and a signature made by the real `minisign` program.
struct ProgramSignature {
  std::string public_key_setting;
  std::string signature_file;
};
ProgramSignature sign_with_minisign_program(const std::string& data, bool legacy);

}  // namespace quillet::host::testing
