// Turns the interface build (ui/dist) into the asset table the host embeds:
// one blob of Brotli streams, pulled in by the assembler with .incbin, and a
// small C++ index. Runs on every build but rewrites nothing when the input is
// unchanged, so dependent objects are not rebuilt.
#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "asset_pack.hpp"

namespace fs = std::filesystem;
using quillet::host::SourceFile;

namespace {

constexpr const char* kPolicyFile = "content-security-policy.txt";
constexpr int kFormatVersion = 1;  // bump when the generated files change shape

const char* kNoticeHtml = R"(<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>Quillet</title>
<link rel="stylesheet" href="/notice.css"></head>
<body><main><h1>Quillet Desktop</h1>
<p>Die Oberfläche wurde noch nicht gebaut. Bitte <code>make build</code> ausführen und das Programm neu starten.</p>
<p lang="en">The interface has not been built yet. Run <code>make build</code> and start the program again.</p>
</main><script src="/notice.js"></script></body></html>
)";
const char* kNoticeCss =
    "body{font-family:sans-serif;background:#F8F7FF;color:#1d1b29;display:flex;align-items:center;"
    "justify-content:center;height:100vh;margin:0}main{max-width:36rem}h1{color:#E8736C}";
const char* kNoticeJs =
    "window.__QUILLET_HOST__&&window.__QUILLET_HOST__.bridge.then(function(h){h.ready(location."
    "pathname);});"
    "document.documentElement.dataset.ready='true';";
const char* kNoticePolicy =
    "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' data:; connect-src "
    "'self' "
    "%SERVICE_ORIGIN%; object-src 'none'";

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_if_changed(const fs::path& p, const std::string& content) {
  if (fs::exists(p) && read_file(p) == content) return;
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, p);
}

std::string c_literal(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\')
      out += '\\', out += static_cast<char>(c);
    else if (c >= 0x20 && c < 0x7f && c != '?')
      out += static_cast<char>(c);
    else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"";
}

std::string digest_of(const std::vector<SourceFile>& files, const std::string& policy) {
  crypto_generichash_state st;
  crypto_generichash_init(&st, nullptr, 0, 32);
  auto feed = [&](const std::string& s) {
    std::uint64_t n = s.size();
    crypto_generichash_update(&st, reinterpret_cast<const unsigned char*>(&n), sizeof n);
    crypto_generichash_update(&st, reinterpret_cast<const unsigned char*>(s.data()), s.size());
  };
  feed(std::to_string(kFormatVersion));
  feed(policy);
  for (auto& f : files) feed(f.path), feed(f.bytes);
  unsigned char out[32];
  crypto_generichash_final(&st, out, sizeof out);
  char hex[65];
  sodium_bin2hex(hex, sizeof hex, out, sizeof out);
  return hex;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: embed-assets UI_DIST_DIR OUTPUT_DIR\n";
    return 2;
  }
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
  fs::path dist = argv[1], out_dir = fs::absolute(argv[2]);
  fs::create_directories(out_dir);

  std::vector<SourceFile> files;
  std::string policy;
  if (fs::exists(dist / "index.html")) {
    if (!fs::exists(dist / kPolicyFile))
      throw std::runtime_error((dist / kPolicyFile).string() +
                               " is missing: the interface build must write it");
    policy = read_file(dist / kPolicyFile);
    for (auto& entry : fs::recursive_directory_iterator(dist)) {
      if (!entry.is_regular_file()) continue;
      auto rel = entry.path().lexically_relative(dist).generic_string();
      if (rel == kPolicyFile) continue;
      files.push_back({"/" + rel, read_file(entry.path())});
    }
  } else {
    std::cerr << "embed-assets: " << dist.string()
              << " has no interface build; embedding a notice page\n";
    policy = kNoticePolicy;
    files = {{"/index.html", kNoticeHtml}, {"/notice.css", kNoticeCss}, {"/notice.js", kNoticeJs}};
  }
  std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.path < b.path; });

  const fs::path stamp = out_dir / "assets.stamp", blob = out_dir / "assets.bin";
  const fs::path index = out_dir / "assets_index.cpp", asm_file = out_dir / "assets_blob.S";
  std::string digest = digest_of(files, policy);
  if (fs::exists(stamp) && fs::exists(blob) && fs::exists(index) && fs::exists(asm_file) &&
      read_file(stamp) == digest)
    return 0;

  auto packed = quillet::host::pack_assets(std::move(files));
  write_if_changed(blob, packed.blob);

  std::ostringstream cpp;
  cpp << "// Generated by host/tools/embed_assets.cpp from the interface build. Do not edit.\n"
      << "#include \"embedded_assets.hpp\"\n\n"
      << "extern \"C\" const std::uint8_t quillet_assets_blob[];\n"
      << "extern \"C\" const std::uint8_t quillet_assets_blob_end[];\n\n"
      << "namespace quillet::host {\nnamespace {\n"
      << "constexpr AssetEntry kEntries[] = {\n";
  for (auto& e : packed.entries)
    cpp << "    {" << c_literal(e.path) << ", " << e.offset << "u, " << e.size << "u, "
        << e.raw_size << "u},\n";
  cpp << "};\n"
      << "constexpr std::string_view kPolicy = " << c_literal(policy) << ";\n"
      << "}  // namespace\n\n"
      << "AssetTable embedded_assets() {\n"
      << "  return {kEntries, {quillet_assets_blob, "
         "static_cast<std::size_t>(quillet_assets_blob_end - "
         "quillet_assets_blob)}, kPolicy};\n"
      << "}\n\n"
      << "std::size_t embedded_asset_count() { return " << packed.entries.size() << "; }\n"
      << "}  // namespace quillet::host\n";
  write_if_changed(index, cpp.str());

  std::ostringstream s;
  s << "/* Generated by host/tools/embed_assets.cpp. Do not edit. */\n"
    << "  .section .rodata.quillet_assets,\"a\"\n  .balign 16\n"
    << "  .global quillet_assets_blob\nquillet_assets_blob:\n"
    << "  .incbin " << c_literal(blob.string()) << "\n"
    << "  .global quillet_assets_blob_end\nquillet_assets_blob_end:\n"
    << "  .byte 0\n"
    << "  .section .note.GNU-stack,\"\",@progbits\n";
  write_if_changed(asm_file, s.str());
  write_if_changed(stamp, digest);
  std::cerr << "embed-assets: " << packed.entries.size() << " files, " << packed.blob.size()
            << " bytes compressed\n";
  return 0;
} catch (const std::exception& e) {
  std::cerr << "embed-assets: " << e.what() << "\n";
  return 1;
}
