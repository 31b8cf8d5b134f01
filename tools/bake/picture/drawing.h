// The SVG sources. A piece is cut out of its file as a document of its own, with what it borrows copied in, its
// colours filled in and the house finish (outline, shade, highlight) applied.
#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>

#include "job.h"

// The switches behind data-when and data-unless.
using Tags = std::set<std::string>;

// What a sheet changes about its drawings.
struct Look {
    std::map<std::string, std::string> colours;   // By variable name; these beat the drawing's own.
    std::map<std::string, std::string> recolour;  // One written colour for another.
    Tags tags;
};

struct Drawing {
    fs::path file;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> elements;
};

struct Element {
    const Drawing* drawing = nullptr;
    pugi::xml_node node;

    explicit operator bool() const { return !node.empty(); }
    std::string Attribute(const char* name) const { return node.attribute(name).value(); }
    [[noreturn]] void Fail(std::string_view what) const;
};

class Drawings {
public:
    Drawings(JobFiles& files, fs::path art) : m_files(files), m_art(std::move(art)) {}

    // Looks up "id", "#id", "other.svg#id" or "other.svg" as seen from the file `from`. Empty if there is none.
    Element Find(const fs::path& from, std::string_view reference);

    // SVG markup, without a root, that draws the element alone. Empty if the tags hide it.
    std::string Cut(Element element, const Look& look);

private:
    const Drawing& Load(const fs::path& file);

    JobFiles& m_files;
    fs::path m_art;
    std::map<fs::path, std::unique_ptr<Drawing>> m_drawings;
};
