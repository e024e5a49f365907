#include "devserver/StateFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace devserver {

StateFile::StateFile(const std::filesystem::path& folder, const char* name) {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    file_ = folder / name;
}

std::optional<StateFile::Json> StateFile::read() const {
    if (file_.empty()) return std::nullopt;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    in.close();
    Json data = Json::parse(text, nullptr, false);
    if (data.is_object()) return data;
    setAside();
    return std::nullopt;
}

void StateFile::setAside() const {
    std::error_code ec;
    std::filesystem::rename(file_, file_.string() + ".bad", ec);
}

bool StateFile::write(const Json& data) const {
    if (file_.empty()) return true;
    const std::filesystem::path temporary = file_.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << data.dump(1);
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file_, ec);
    return !ec;
}

void StateFile::remove() const {
    if (file_.empty()) return;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

}  // namespace devserver
