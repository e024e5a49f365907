/*
 * Stores one entry's layout findings as a text file, then rebuilds an HTML page from whatever
 * pictures the folder holds. Nothing is kept in memory between calls: the folder is the only
 * shared state, so the findings must be on disk before the page is built.
 */
#include "gallery/GalleryIndex.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace gallery {

namespace {

// Works in a single pass, so the ampersands it adds are not escaped again: "a<b" becomes "a&lt;b".
// Quotes are replaced too because names also go into attribute values.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

void GalleryIndex::record(const std::filesystem::path& folder, const std::string& name,
                          const std::vector<std::string>& findings) {
    {
        // Truncating lets a run without findings empty an earlier list; the inner scope closes the
        // file before write() reads it back.
        std::ofstream out(folder / (name + ".txt"), std::ios::trunc);
        for (const std::string& f : findings) out << f << '\n';
    }
    write(folder);
}

void GalleryIndex::write(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".png") names.push_back(entry.path().stem().string());
    // Directory iteration has no specified order; sorting also puts the states of one screen side
    // by side.
    std::sort(names.begin(), names.end());
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screen gallery</title>\n"
            "<style>body{font-family:sans-serif;background:#333;color:#eee}figure{display:inline-block;"
            "vertical-align:top;margin:8px;width:330px}img{width:320px;border:1px solid #888}"
            "figcaption{font-size:12px;word-break:break-all}.bad{color:#f88}</style></head><body>\n"
            "<h1>Screen gallery</h1>\n";
    for (const std::string& name : names) {
        // A picture without a findings file reads as an empty string and gets no red block.
        std::ifstream in(folder / (name + ".txt"));
        const std::string findings{std::istreambuf_iterator<char>(in), {}};
        page << "<figure><a href=\"" << escaped(name) << ".png\"><img src=\"" << escaped(name) << ".png\"></a>"
             << "<figcaption>" << escaped(name);
        if (!findings.empty()) page << "<pre class=\"bad\">" << escaped(findings) << "</pre>";
        page << "</figcaption></figure>\n";
    }
    page << "</body></html>\n";
    // The process id keeps entries running at once from writing into the same temporary file.
    const auto temporary = folder / ("index.html." + std::to_string(getpid()));
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << page.str();
    }
    std::filesystem::rename(temporary, folder / "index.html", ec);
}

}  // namespace gallery
