#include "platform/core/Resources.h"

#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>

#include "platform/core/AssetsLocator.h"

namespace wr {

Resources::Resources(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

bool Resources::Exists(const std::string& relative) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(Path(relative), ec);
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json Resources::ParseJson(const std::string& text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The library's text already says "parse error at line L, column C: ...".
        std::string reason = e.what();
        if (auto at = reason.find("parse error"); at != std::string::npos)
            reason = reason.substr(at);
        throw SceneError(file + ": " + reason);
    }
}

const Json* Resources::FindJson(const std::string& relative) {
    std::lock_guard lock(mutex_);
    if (auto it = documents_.find(relative); it != documents_.end()) return it->second.get();
    const auto text = ReadFile(Path(relative));
    if (!text) return nullptr;
    auto document = std::make_shared<Json>(ParseJson(*text, relative));
    documents_[relative] = document;
    return document.get();
}

std::optional<std::string> Resources::Text(const std::string& name) {
    for (const char* ext : {".json", ".txt"}) {
        if (auto text = ReadFile(Path("text/" + name + ext))) return text;
    }
    spdlog::error("text resource '{}' not found in {}", name, (assetsDir_ / "text").string());
    return std::nullopt;
}

std::filesystem::path DefaultAssetsDir() {
    return AssetsLocator::ForThisProcess().Find().value_or(WR_ASSETS_DIR);
}

}  // namespace wr
