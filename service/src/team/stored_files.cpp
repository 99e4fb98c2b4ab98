/*
 * Recognises an upload's file type from its leading bytes, and converts file contents to and from
 * standard base64 through libsodium.
 */
#include "team/stored_files.hpp"

#include <sodium.h>

namespace quillet::team {

std::optional<std::string> sniffed_type(const std::string& bytes, const std::string& name) {
  const auto starts = [&](std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; };
  // The extension keeps its dot, and a name without a dot yields an empty one. Word files
  // therefore need both their signature and exactly ".doc" or ".docx".
  const auto ext = name.substr(name.rfind('.') == std::string::npos ? name.size() : name.rfind('.'));
  if (starts("%PDF-")) return "application/pdf";
  if (starts("\x89PNG\r\n\x1a\n")) return "image/png";
  if (starts("\xFF\xD8\xFF")) return "image/jpeg";
  if (starts("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") && ext == ".doc") return "application/msword";
  if (starts("PK\x03\x04") && ext == ".docx")
    return "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
  return std::nullopt;
}

std::string to_base64(const std::string& bytes) {
  // libsodium's encoded length counts a terminating NUL, which is trimmed after encoding.
  std::string encoded(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  encoded.resize(encoded.size() - 1);  // the terminating NUL
  return encoded;
}

std::optional<std::string> from_base64(const std::string& encoded) {
  // Decoded bytes never outnumber the encoded characters, so this buffer is large enough; it is
  // shrunk to the decoded length afterwards.
  std::string bytes(encoded.size(), '\0');
  std::size_t length = 0;
  // No characters are set to be ignored, so any non-base64 character, whitespace included, makes
  // the call fail and yields nullopt.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), encoded.data(), encoded.size(),
                        nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return std::nullopt;
  bytes.resize(length);
  return bytes;
}

}  // namespace quillet::team
