// Build-time generator of the application context's tables:
//   permissions <capabilities dir> <manifests dir> <out.cpp>
//   assets <page dir> <out dir> <table name>
//   icon <png> <out dir>
// Output is C++ (and blobs pulled in with .incbin), so nothing is read from disk at run time.
#include <brotli/encode.h>
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

[[noreturn]] void fail(const std::string& why) {
  std::cerr << "quarn-context-gen: " << why << "\n";
  std::exit(1);
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) fail("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes only when the content changed, so an unchanged table does not relink everything.
void write_if_changed(const fs::path& p, const std::string& content) {
  if (fs::exists(p) && read_file(p) == content) return;
  std::ofstream out(p, std::ios::binary);
  out << content;
  if (!out) fail("cannot write " + p.string());
}

std::string cxx_string(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// ---- permissions ----

struct Manifest {
  std::string key;
  json data;
};

std::string module_of(const std::string& manifest_key) {
  return manifest_key.starts_with("core:") ? manifest_key.substr(5) : manifest_key;
}

struct Resolver {
  std::map<std::string, Manifest> manifests;

  // "core:app:allow-version" -> ("core:app", "allow-version"): the longest manifest key wins.
  std::pair<const Manifest*, std::string> split(const std::string& ref) const {
    const Manifest* best = nullptr;
    for (const auto& [key, m] : manifests)
      if (ref.size() > key.size() + 1 && ref.starts_with(key) && ref[key.size()] == ':' &&
          (!best || key.size() > best->key.size()))
        best = &m;
    if (!best) fail("no manifest for permission " + ref);
    return {best, ref.substr(best->key.size() + 1)};
  }

  // Expands a permission or set into the permissions it stands for, once per time it is reached.
  void expand(const Manifest& m, const std::string& id,
              std::vector<std::pair<const Manifest*, std::string>>& out, int depth = 0) const {
    if (depth > 16) fail("permission sets nest too deep at " + m.key + ":" + id);
    const json& d = m.data;
    if (id == "default") {
      for (const auto& member : d.at("default")) member_of(m, member.get<std::string>(), out, depth);
    } else if (d.at("sets").contains(id)) {
      for (const auto& member : d.at("sets").at(id)) member_of(m, member.get<std::string>(), out, depth);
    } else if (d.at("permissions").contains(id)) {
      out.emplace_back(&m, id);
    } else {
      fail("unknown permission " + m.key + ":" + id);
    }
  }

  void member_of(const Manifest& m, const std::string& member,
                 std::vector<std::pair<const Manifest*, std::string>>& out, int depth) const {
    // Members of the "core" set are qualified default sets of the core modules.
    if (member.find(':') != std::string::npos) {
      auto [mm, id] = split(member);
      expand(*mm, id, out, depth + 1);
    } else {
      expand(m, member, out, depth + 1);
    }
  }
};

struct Grant {
  std::string capability, permission;
  std::vector<std::string> windows, webviews;
  bool local;
};

int permissions(const fs::path& caps_dir, const fs::path& manifests_dir, const fs::path& out_path) {
  Resolver r;
  for (const auto& e : fs::directory_iterator(manifests_dir)) {
    if (e.path().extension() != ".json") continue;
    json d = json::parse(read_file(e.path()));
    std::string key = d.at("key");
    r.manifests[key] = Manifest{key, std::move(d)};
  }
  std::vector<json> caps;
  for (const auto& e : fs::directory_iterator(caps_dir))
    if (e.is_regular_file() && e.path().extension() == ".json")
      caps.push_back(json::parse(read_file(e.path())));
  std::sort(caps.begin(), caps.end(),
            [](const json& a, const json& b) { return a.at("identifier") < b.at("identifier"); });

  std::map<std::string, std::vector<Grant>> allowed, denied;
  for (const auto& cap : caps) {
    for (const auto& ref : cap.at("permissions")) {
      auto [m, id] = r.split(ref.get<std::string>());
      std::vector<std::pair<const Manifest*, std::string>> reached;
      r.expand(*m, id, reached);
      for (const auto& [pm, pid] : reached) {
        const json& p = pm->data.at("permissions").at(pid);
        Grant g{cap.at("identifier"), pm->key + ":" + pid, cap.at("windows").get<std::vector<std::string>>(),
                cap.value("webviews", std::vector<std::string>{}), cap.value("context", "local") == "local"};
        for (const auto& c : p.at("commands").at("allow"))
          allowed["plugin:" + module_of(pm->key) + "|" + c.get<std::string>()].push_back(g);
        for (const auto& c : p.at("commands").at("deny"))
          denied["plugin:" + module_of(pm->key) + "|" + c.get<std::string>()].push_back(g);
        if (p.contains("scope") && (!p["scope"]["allow"].empty() || !p["scope"]["deny"].empty()))
          fail("scoped permissions are not supported in capabilities: " + g.permission);
      }
    }
  }
  if (!denied.empty()) fail("capabilities deny commands; the table has no place for that");

  // Every command any manifest knows, with the permissions that would allow it (for refusal texts).
  std::map<std::string, std::vector<std::string>> allowing;
  size_t total_permissions = 0, total_sets = 0;
  for (const auto& [key, m] : r.manifests) {
    total_permissions += m.data.at("permissions").size();
    total_sets += m.data.at("sets").size();
    for (const auto& [pid, p] : m.data.at("permissions").items()) {
      for (const auto& c : p.at("commands").at("allow"))
        allowing["plugin:" + module_of(key) + "|" + c.get<std::string>()].push_back(key + ":" + pid);
      for (const auto& c : p.at("commands").at("deny"))
        allowing.try_emplace("plugin:" + module_of(key) + "|" + c.get<std::string>());
    }
  }

  std::ostringstream o;
  // Window and web-view pattern lists, one array per distinct list.
  std::map<std::vector<std::string>, std::string> lists;
  auto list_name = [&](const std::vector<std::string>& l) {
    auto it = lists.find(l);
    if (it != lists.end()) return it->second;
    std::string name = "patterns_" + std::to_string(lists.size());
    lists[l] = name;
    return name;
  };
  std::ostringstream arrays, grants, entries, perms, mans;
  size_t gi = 0;
  for (const auto& [key, gs] : allowed) {
    entries << "    {" << cxx_string(key) << ", {grants + " << gi << ", " << gs.size() << "}},\n";
    for (const auto& g : gs) {
      grants << "    {" << cxx_string(g.capability) << ", " << cxx_string(g.permission) << ", "
             << list_name(g.windows) << ", " << list_name(g.webviews) << ", " << (g.local ? "true" : "false")
             << "},\n";
      ++gi;
    }
  }
  for (const auto& [l, name] : lists) {
    arrays << "constexpr std::string_view " << name << "_data[] = {";
    for (const auto& s : l) arrays << cxx_string(s) << ", ";
    arrays << "\"\"};\nconstexpr std::span<const std::string_view> " << name << "{" << name << "_data, "
           << l.size() << "};\n";
  }
  size_t pi = 0;
  std::ostringstream names;
  for (const auto& [key, ps] : allowing) {
    perms << "    {" << cxx_string(key) << ", {permission_names + " << pi << ", " << ps.size() << "}},\n";
    for (const auto& p : ps) {
      names << "    " << cxx_string(p) << ",\n";
      ++pi;
    }
  }
  for (const auto& [key, m] : r.manifests)
    mans << "    {" << cxx_string(key) << ", " << m.data.at("permissions").size() << ", "
         << m.data.at("sets").size() << "},\n";

  o << "// Generated by quarn-context-gen from capabilities/; do not edit.\n"
       "#include \"context/permission_table.h\"\n\n"
       "namespace quarn::context::generated {\nnamespace {\n"
    << arrays.str() << "constexpr Grant grants[] = {\n"
    << grants.str() << "};\nconstexpr AllowedCommand allowed[] = {\n"
    << entries.str() << "};\nconstexpr std::string_view permission_names[] = {\n"
    << names.str() << "};\nconstexpr CommandPermissions allowing[] = {\n"
    << perms.str() << "};\nconstexpr ManifestSummary manifests[] = {\n"
    << mans.str() << "};\n}  // namespace\n\n"
    << "std::span<const AllowedCommand> allowed_commands() { return allowed; }\n"
       "std::span<const CommandPermissions> command_permissions() { return allowing; }\n"
       "std::span<const ManifestSummary> manifest_summaries() { return manifests; }\n"
       "}  // namespace quarn::context::generated\n";
  write_if_changed(out_path, o.str());
  std::cout << "permissions: " << allowed.size() << " commands allowed, " << gi << " grants; "
            << r.manifests.size() << " manifests, " << total_permissions << " permissions, " << total_sets
            << " sets\n";
  return 0;
}

// ---- assets ----

std::string incbin(const std::string& symbol, const fs::path& blob) {
  std::string path = fs::absolute(blob).string();
  std::string esc;
  for (char c : path) {
    if (c == '"' || c == '\\') esc += '\\';
    esc += c;
  }
  return "__asm__(\".section .rodata\\n.balign 64\\n.global " + symbol + "\\n" + symbol + ":\\n.incbin \\\"" +
         esc + "\\\"\\n.byte 0\\n.previous\\n\");\nextern \"C\" const unsigned char " + symbol + "[];\n";
}

std::string b64(const unsigned char* data, size_t n) {
  std::string out(sodium_base64_ENCODED_LEN(n, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), data, n, sodium_base64_VARIANT_ORIGINAL);
  out.resize(std::strlen(out.c_str()));
  return out;
}

int assets(const fs::path& page_dir, const fs::path& out_dir, const std::string& name) {
  if (sodium_init() < 0) fail("libsodium failed to start");
  std::vector<std::pair<std::string, fs::path>> files;
  for (const auto& e : fs::recursive_directory_iterator(page_dir))
    if (e.is_regular_file())
      files.emplace_back("/" + fs::relative(e.path(), page_dir).generic_string(), e.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) fail("no files in " + page_dir.string());

  fs::create_directories(out_dir);
  std::string blob;
  std::ostringstream entries;
  std::string script_hash_input;
  std::string index;
  // Compress on every core: the top quality is slow on the large script and model files.
  std::vector<std::string> packed(files.size());
  std::vector<size_t> plain_sizes(files.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    for (size_t i; (i = next++) < files.size();) {
      std::string plain = read_file(files[i].second);
      plain_sizes[i] = plain.size();
      // Text shrinks well at the top quality. The face models (5-7 MB of weights) take 11-12 s each
      // at that quality for 3-7 % less than a quick pass, so files over 2 MB get the quick pass.
      int quality = plain.size() <= (2u << 20) ? BROTLI_MAX_QUALITY : 5;
      size_t len = BrotliEncoderMaxCompressedSize(plain.size());
      if (len == 0) len = plain.size() + 1024;
      packed[i].resize(len);
      if (!BrotliEncoderCompress(quality, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, plain.size(),
                                 reinterpret_cast<const uint8_t*>(plain.data()), &len,
                                 reinterpret_cast<uint8_t*>(packed[i].data())))
        failed = true;
      packed[i].resize(len);
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  if (failed) fail("brotli failed on a file of " + page_dir.string());
  for (size_t i = 0; i < files.size(); ++i) {
    const auto& key = files[i].first;
    if (key == "/index.html") index = read_file(files[i].second);
    while (blob.size() % 16) blob += '\0';
    entries << "    {" << cxx_string(key) << ", " << blob.size() << ", " << packed[i].size() << ", "
            << plain_sizes[i] << "},\n";
    blob += packed[i];
  }
  // The global script hash covers the page's one module script.
  std::smatch m;
  static const std::regex script_src(R"re(<script[^>]*\ssrc="([^"]+\.js)")re");
  if (std::regex_search(index, m, script_src)) {
    auto it = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == m[1].str(); });
    if (it != files.end()) script_hash_input = read_file(it->second);
  }
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(script_hash_input.data()),
                     script_hash_input.size());
  std::string csp = "'sha256-" + b64(digest, sizeof digest) + "'";

  fs::path blob_path = out_dir / (name + ".bin");
  write_if_changed(blob_path, blob);
  std::string sym = "quarn_" + name + "_blob";
  std::ostringstream o;
  o << "// Generated by quarn-context-gen from " << page_dir.generic_string() << "; do not edit.\n"
    << "#include \"context/asset_table.h\"\n\n"
    << incbin(sym, blob_path) << "\nnamespace {\nconstexpr quarn::context::AssetEntry entries[] = {\n"
    << entries.str() << "};\nconstexpr std::string_view global_hashes[] = {" << cxx_string(csp) << "};\n"
    << "quarn::context::AssetCache cache{quarn::context::served_bytes_limit};\n"
    << "}  // namespace\n\nnamespace quarn::context::generated {\n"
    << "extern const AssetTable " << name << ";\nconst AssetTable " << name << "{entries, " << sym
    << ", global_hashes, " << cxx_string(page_dir.generic_string()) << ", &cache};\n}\n";
  write_if_changed(out_dir / (name + ".cpp"), o.str());
  std::cout << "assets " << name << ": " << files.size() << " files, " << blob.size()
            << " bytes compressed\n";
  return 0;
}

// ---- icon ----

int icon(const fs::path& png, const fs::path& out_dir) {
  int w = 0, h = 0, n = 0;
  std::string data = read_file(png);
  unsigned char* px = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(data.data()),
                                            static_cast<int>(data.size()), &w, &h, &n, 4);
  if (!px) fail("cannot decode " + png.string() + ": " + stbi_failure_reason());
  if (w != 256 || h != 256) fail(png.string() + " is not 256 by 256");
  fs::create_directories(out_dir);
  write_if_changed(out_dir / "icon.rgba", std::string(reinterpret_cast<char*>(px), 256 * 256 * 4));
  stbi_image_free(px);
  std::ostringstream o;
  o << "// Generated by quarn-context-gen from " << png.filename().string() << "; do not edit.\n"
    << "#include <cstddef>\n#include <span>\n\n"
    << incbin("quarn_default_icon_rgba", out_dir / "icon.rgba")
    << "\nnamespace quarn::context::generated {\n"
       "std::span<const unsigned char> default_icon_rgba() { return {quarn_default_icon_rgba, 256 * 256 * "
       "4}; }\n}\n";
  write_if_changed(out_dir / "icon.cpp", o.str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  try {
    if (a.size() == 4 && a[0] == "permissions") return permissions(a[1], a[2], a[3]);
    if (a.size() == 4 && a[0] == "assets") return assets(a[1], a[2], a[3]);
    if (a.size() == 3 && a[0] == "icon") return icon(a[1], a[2]);
  } catch (const std::exception& e) {
    fail(e.what());
  }
  std::cerr << "usage: quarn-context-gen permissions <capabilities> <manifests> <out.cpp>\n"
               "       quarn-context-gen assets <page dir> <out dir> <table name>\n"
               "       quarn-context-gen icon <png> <out dir>\n";
  return 2;
}
