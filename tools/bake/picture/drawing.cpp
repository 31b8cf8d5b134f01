/*
 * Cuts an element out of an SVG file as markup that stands on its own. Copying walks the tree
 * recursively, drops what the look hides, fills in variables, and replaces each `use` with a copy
 * of what it names, possibly from another file. The Scope is handed down by value, so what an
 * element sets reaches its descendants but not its siblings. Gradients, clips and filters are
 * gathered under one defs and referred to by new ids. Drawings loads and indexes the files on
 * demand and keeps them, since elements point into them.
 */
#include "picture/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "picture/description.h"

namespace {

constexpr const char* c_strOutlineColour = "#1b1424";
constexpr double c_fOutlineWeight = 1.25;
constexpr const char* c_strFinishes = "style/finishes.svg";
// Limits both the depth of elements and the number of var() replacements in one value; going
// beyond it is taken for a loop.
constexpr int c_iDeepestNesting = 100;

// Compares whole words, so an empty word is never found. Finish relies on that for shapes without
// a finish.
bool HasWord(std::string_view words, std::string_view word) {
    return std::ranges::count(Words(words), word) > 0;
}

bool IsShape(pugi::xml_node node) {
    return HasWord("path rect circle ellipse polygon polyline text", node.name());
}

// These are skipped where they stand and reach the cut through Define, once something refers to
// them.
bool IsDefinition(pugi::xml_node node) {
    return HasWord("defs linearGradient radialGradient clipPath mask filter pattern marker", node.name());
}

// Overwrites an attribute that is there, because XML forbids the same name twice in one element.
void Set(pugi::xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

size_t LineAt(const std::string& text, ptrdiff_t offset) {
    return 1 + std::count(text.begin(), text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text)), '\n');
}

// What an element takes over from those around it.
struct Scope {
    std::map<std::string, std::string> variables;
    std::string finish;
    int depth = 0;

    void Enter(pugi::xml_node node) {
        std::istringstream style(node.attribute("style").value());
        for (std::string rule; std::getline(style, rule, ';');) {
            rule = Trim(rule);
            const size_t colon = rule.find(':');
            if (!rule.starts_with("--") || colon == std::string::npos) continue;
            // "--skin: #fff" is stored as "skin" with the value "#fff".
            variables[Trim(rule.substr(2, colon - 2))] = Trim(rule.substr(colon + 1));
        }
        for (const std::string& name : Words(node.attribute("class").value())) {
            // The last finish named in the class wins; with none, the inherited one stays.
            if (HasWord("ink bevel flat plain", name)) finish = name;
        }
        ++depth;
    }

    // A borrowed element keeps the finish of its home, and the colours there that the borrower does not set.
    void Borrow(pugi::xml_node node) {
        const Scope home = Around(node);
        // insert leaves existing keys alone, so the borrower's colours win. `depth` is not taken
        // from the home either: it must go on counting for a loop of uses to be noticed.
        variables.insert(home.variables.begin(), home.variables.end());
        if (!home.finish.empty()) finish = home.finish;
    }

    // Enters the ancestors from the outermost inwards, so nearer ones override. The node itself is
    // left out, because Copy enters it.
    static Scope Around(pugi::xml_node node) {
        if (!node.parent()) return {};
        Scope scope = Around(node.parent());
        scope.Enter(node.parent());
        return scope;
    }
};

// Good for a single cut, as the output and its ids pile up in the members. `m_out` must be
// declared before `m_defs`, which is made from it. The look is held by reference and must outlive
// the cutter.
class Cutter {
public:
    Cutter(Drawings& drawings, const Look& look, const fs::path& art)
        : m_drawings(drawings), m_look(look), m_finishes(art / c_strFinishes), m_defs(m_out.append_child("defs")) {}

    std::string Cut(Element element) {
        const pugi::xml_node body = m_out.append_child("g");
        Copy(element, body, Scope::Around(element.node));
        // Nothing was shown, so the answer is empty rather than an empty group.
        if (!body.first_child()) return {};
        std::ostringstream text;
        m_out.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return text.str();
    }

private:
    bool IsShown(Element element) const {
        const auto anySet = [&](const char* attribute) {
            return std::ranges::any_of(Words(element.Attribute(attribute)),
                                       [&](const std::string& tag) { return m_look.tags.contains(tag); });
        };
        // One matching tag in data-when is enough, and one in data-unless overrules it. An empty
        // data-when is never met.
        return (!element.node.attribute("data-when") || anySet("data-when")) && !anySet("data-unless");
    }

    void Copy(Element source, pugi::xml_node parent, Scope scope) {
        if (source.node.type() != pugi::node_element) {
            parent.append_copy(source.node);
            return;
        }
        if (!IsShown(source) || IsDefinition(source.node)) return;
        scope.Enter(source.node);
        if (scope.depth > c_iDeepestNesting) source.Fail("a <use> leads back to itself");

        const std::string_view name = source.node.name();
        const bool isMerged = HasWord(source.Attribute("class"), "merge");
        // Shapes with a stroke of their own or without a fill are line work and get no finish.
        const bool isBare = source.node.attribute("stroke") || source.Attribute("fill") == "none";
        const std::string finish = scope.finish;
        // "merged" is no finish that Finish knows, so the children go without an outline, unless
        // their own class names one, and the group as a whole gets it below.
        if (isMerged) scope.finish = "merged";

        // What a `use` names is copied inside it, so a plain group takes its place. A nested svg
        // becomes a group too, without its attributes.
        pugi::xml_node copy = parent.append_child(name == "use" || name == "svg" ? "g" : name.data());
        if (name != "svg") CopyAttributes(source, copy, scope);
        if (name == "use") {
            CopyUsed(source, copy, scope);
        } else {
            CopyChildren(source, copy, scope);
        }
        // Comes after the children are copied, as the outline is a duplicate of the finished copy.
        if (isMerged || (IsShape(source.node) && !isBare)) Finish(copy, finish);
    }

    void CopyChildren(Element source, pugi::xml_node copy, const Scope& scope) {
        for (const pugi::xml_node child : source.node.children()) Copy({source.drawing, child}, copy, scope);
    }

    void CopyUsed(Element use, pugi::xml_node copy, Scope scope) {
        // An element normally has only one of the two spellings, so joining them yields the one
        // that is set.
        const std::string reference = use.Attribute("href") + use.Attribute("xlink:href");
        const Element used = m_drawings.Find(use.drawing->file, reference);
        if (!used) use.Fail(fmt::format("there is no '{}'", reference));
        // Replaces the transform just copied. The shift by x and y stands last, so it acts on the
        // content before the element's own transform does.
        Set(copy, "transform",
            fmt::format("{} translate({} {})", use.Attribute("transform"), use.node.attribute("x").as_double(),
                        use.node.attribute("y").as_double()));
        const std::string finish = scope.finish;
        scope.Borrow(used.node);
        // Borrow may have put in the finish of the element's home. Inside a merged group, or if
        // the `use` has any class at all, the borrower's finish comes back.
        if (finish == "merged" || use.node.attribute("class")) scope.finish = finish;
        Copy(used, copy, scope);
    }

    void CopyAttributes(Element source, pugi::xml_node copy, const Scope& scope) {
        for (const pugi::xml_attribute attribute : source.node.attributes()) {
            // Ids go because one source may be copied several times. Names with a colon cover
            // xlink:href and namespace declarations.
            const std::string_view name = attribute.name();
            // Sources hide their alternative pieces only for the sake of editors.
            if (name == "id" || name == "display" || name.find(':') != name.npos || name.starts_with("data-")) continue;
            std::string value = FillVariables(source, attribute.value(), scope);
            // Looks up the whole value after variables are filled in, so a colour that came from a
            // variable can be recoloured as well.
            if (const auto other = m_look.recolour.find(value); other != m_look.recolour.end()) value = other->second;
            if (value.starts_with("url(")) {
                // "url(#glow)" gives "#glow".
                const std::string reference = value.substr(4, value.find(')') - 4);
                const Element definition = m_drawings.Find(source.drawing->file, reference);
                if (!definition) source.Fail(fmt::format("there is no '{}'", reference));
                value = Define(definition, scope);
            }
            if (name != "href") Set(copy, attribute.name(), value);
        }
    }

    std::string FillVariables(Element source, std::string value, const Scope& scope) const {
        int filled = 0;
        // Starting from the last var() resolves nested ones from the inside: with b red, "var(--a,
        // var(--b))" becomes "var(--a, red)" and then the value of a, or red. The count stops a
        // variable whose value names itself.
        for (size_t start; (start = value.rfind("var(--")) != std::string::npos;) {
            const size_t end = value.find(')', start);
            if (end == std::string::npos || ++filled > c_iDeepestNesting) source.Fail("a var() never ends");
            const std::string inside = value.substr(start + 6, end - start - 6);
            const size_t comma = inside.find(',');
            const std::string name = inside.substr(0, comma);
            // The look's colours win over the variables in scope, and those over the fallback
            // after the comma.
            std::string text = comma == std::string::npos ? "" : Trim(inside.substr(comma + 1));
            if (scope.variables.contains(name)) text = scope.variables.at(name);
            if (m_look.colours.contains(name)) text = m_look.colours.at(name);
            if (text.empty()) source.Fail(fmt::format("--{} has no value", name));
            value.replace(start, end - start + 1, text);
        }
        return value;
    }

    // Copies a gradient, clip or filter into the cut, once for each set of colours, and answers its url().
    std::string Define(Element definition, Scope scope) {
        scope.Borrow(definition.node);
        // Keeps shapes inside a clip or mask from getting outlines by inheritance.
        scope.finish = "merged";
        // The entry exists before the contents are copied. A definition that refers to itself with
        // the same variables thus finds its id instead of recursing, and nested ones take the next
        // numbers.
        const auto [entry, isNew] = m_ids.try_emplace({definition.node, scope.variables}, m_ids.size());
        const std::string id = fmt::format("d{}", entry->second);
        if (isNew) {
            const pugi::xml_node copy = m_defs.append_child(definition.node.name());
            Set(copy, "id", id);
            CopyAttributes(definition, copy, scope);
            CopyChildren(definition, copy, scope);
        }
        return fmt::format("url(#{})", id);
    }

    // The outline is a stroked copy behind the shape, so it lies wholly outside and thin shapes keep their colour.
    void Finish(pugi::xml_node shape, const std::string& finish) {
        if (!HasWord("ink bevel flat", finish)) return;
        // Earlier siblings are painted first, so the copy lies behind the shape.
        const pugi::xml_node outline = shape.parent().insert_copy_before(shape, shape);
        Set(outline, "stroke", c_strOutlineColour);
        // A stroke is centred on the path, so only half shows outside the shape: 2.5 wide leaves
        // 1.25.
        Set(outline, "stroke-width", fmt::format("{}", 2 * c_fOutlineWeight));
        Set(outline, "stroke-linejoin", "round");
        if (finish == "flat") return;

        const Element filter = m_drawings.Find(m_finishes, finish);
        if (!filter) throw SourceError(m_finishes, 1, fmt::format("there is no '{}'", finish));
        pugi::xml_node shaded = shape.parent().insert_child_before("g", shape);
        // The filter goes on a new group around the shape alone, so the outline is not shaded. The
        // empty scope keeps the shape's variables out, and shapes with the same finish share one
        // filter.
        Set(shaded, "filter", Define(filter, {}));
        shaded.append_move(shape);
    }

    Drawings& m_drawings;
    const Look& m_look;
    fs::path m_finishes;
    pugi::xml_document m_out;
    pugi::xml_node m_defs;
    std::map<std::pair<pugi::xml_node, std::map<std::string, std::string>>, size_t> m_ids;
};

// Enters the ids of all descendants, at any depth. The handles point into the drawing's own
// document.
void IndexElements(Drawing& drawing, pugi::xml_node parent) {
    for (const pugi::xml_node node : parent.children()) {
        const std::string id = node.attribute("id").value();
        if (!id.empty() && !drawing.elements.emplace(id, node).second) {
            Element{&drawing, node}.Fail(fmt::format("the id '{}' is used twice", id));
        }
        IndexElements(drawing, node);
    }
}

}  // namespace

void Element::Fail(std::string_view what) const {
    throw SourceError(drawing->file, LineAt(drawing->text, node.offset_debug()), what);
}

// Accepts "#hat" in the same file, "hats.svg#hat" in another, and "hats.svg" for the root element
// of a whole file. A missing file or id gives an empty element, which the caller reports where the
// reference stands.
Element Drawings::Find(const fs::path& from, std::string_view reference) {
    const size_t hash = reference.find('#');
    const bool isWholeFile = reference.ends_with(".svg");
    fs::path file = from;
    if (isWholeFile || (hash != reference.npos && hash > 0)) {
        const fs::path name = reference.substr(0, hash);
        // A file beside the asking one goes before one under the art folder.
        file = fs::exists(from.parent_path() / name) ? from.parent_path() / name : m_art / name;
    }
    if (!fs::exists(file)) return {};

    // Normalising lets different spellings of a path share one loaded drawing.
    const Drawing& drawing = Load(file.lexically_normal());
    if (isWholeFile) return {&drawing, drawing.document.document_element()};
    // Without a '#', npos + 1 wraps round to 0 and the whole reference is the id. Finish passes
    // bare names that way.
    const auto found = drawing.elements.find(std::string(reference.substr(hash + 1)));
    return found == drawing.elements.end() ? Element{} : Element{&drawing, found->second};
}

std::string Drawings::Cut(Element element, const Look& look) {
    return Cutter(*this, look, m_art).Cut(element);
}

const Drawing& Drawings::Load(const fs::path& file) {
    // Elements keep the address of their Drawing; behind a unique_ptr it stays put however the
    // container changes.
    std::unique_ptr<Drawing>& drawing = m_drawings[file];
    if (drawing) return *drawing;
    drawing = std::make_unique<Drawing>();
    drawing->file = file;
    drawing->text = m_files.Read(file);
    // load_string parses a copy, so `text` stays as it was read and offsets can still be turned
    // into lines.
    const pugi::xml_parse_result result = drawing->document.load_string(drawing->text.c_str());
    if (!result) throw SourceError(file, LineAt(drawing->text, result.offset), result.description());
    IndexElements(*drawing, drawing->document);
    return *drawing;
}
