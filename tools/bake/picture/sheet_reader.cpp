/*
 * Turns a description into a sheet's paintings and its numbered motions, each a list of frames
 * made of parts. ReadSheet builds one SheetSource, whose constructor settles the look, the drawing
 * file and the character, and lists the motion entries by number. ReadMotions then sends each
 * entry down one of three paths: posed by the character, layered by settings, or a plain list of
 * frames. Each path appends parts to its frames in the order listed. A layer that shows another
 * character builds a further SheetSource, which shares the descriptions, drawings and pieces of
 * the first.
 */
#include "picture/sheet_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "picture/character.h"
#include "picture/font.h"
#include "picture/layers.h"

namespace {

constexpr int c_iArmourMotion = 53;
// Motion numbers stay below this, which also bounds the list that ReadMotions stretches to the
// highest number.
constexpr int c_iMostMotions = 1000;
constexpr int c_iDefaultTicks = 3;
constexpr int c_iReachHeight = 70;

constexpr std::string_view c_strSheetKeys =
    "like svg size ticks tint colours recolour tags paint font motions rig bones hold armour scale";
constexpr std::string_view c_strMotionKeys = "frames ticks loop layers hit reach attack";
constexpr std::string_view c_strLayerKeys =
    "piece character motion frame pose tags colours at pivot x y angle scale wide tall opacity flip add detail ease "
    "during count seed area heading distance size spin delay fall aim";

// A key of [motions]: "3", "6-8" or "3 9 12".
std::vector<int> MotionNumbers(const std::string& key, const toml::node& where) {
    std::vector<int> numbers;
    for (std::string word : Words(key)) {
        // With the dash gone, "6-8" reads as 6 and 8, and the front and back of the list are the
        // bounds. A single "3" is both of them, while "8-6" yields no motion.
        std::ranges::replace(word, '-', ' ');
        const std::vector<double> range = ParseNumbers(word);
        if (range.empty() || range.back() >= c_iMostMotions) Fail(where, fmt::format("'{}' is no motion number", key));
        for (int number = Round(range.front()); number <= range.back(); ++number) numbers.push_back(number);
    }
    return numbers;
}

// Adds to a copy of the look handed in: a colour given again replaces the old one, but tags only
// accumulate. A layer can therefore add to the sheet's tags, not take one away.
Look ReadLook(const Settings& settings, Look look = {}) {
    for (const auto& [name, colour] : settings.Entries("colours")) look.colours[name] = AsText(*colour);
    for (const auto& [from, to] : settings.Entries("recolour")) look.recolour[from] = AsText(*to);
    for (const std::string& tag : Words(settings.Text("tags"))) look.tags.insert(tag);
    return look;
}

// Call this once the frames exist, because each hit is checked against their number. All hit
// frames get the same box.
void AddAttack(Motion& motion, const Settings& settings) {
    const std::vector<double> sides = settings.Numbers("attack");
    if (!sides.empty() && sides.size() != 4) Fail(settings.Need("attack"), "attack is [left, top, right, bottom]");
    // A rectangle holds a width and height, so sides [10, -60, 50, -20] become 10, -60, 40, 40. A
    // reach of 40 alone makes a box from (0, -70) to (40, 0).
    const Rect attack =
        sides.empty() ? Rect{0, -c_iReachHeight, settings.Integer("reach", 0), c_iReachHeight}
                      : Rect{Round(sides[0]), Round(sides[1]), Round(sides[2] - sides[0]), Round(sides[3] - sides[1])};
    // With neither `attack` nor `reach` the width is 0 and the motion ends here, before `hit` is
    // asked for.
    if (attack.IsEmpty()) return;
    for (const toml::node* hit : Items(&settings.Need("hit"))) {
        const int frame = Round(AsNumber(*hit));
        if (frame < 0 || frame >= std::ssize(motion.frames)) Fail(*hit, "the motion has no such frame");
        motion.frames[frame].attack = attack;
    }
}

// One description with all that it refers to. A sheet that shows a character holds a second one for it.
class SheetSource {
public:
    // The look and the drawing file are set in the initialisers because FindPiece and the
    // character in the body already use them.
    SheetSource(const Settings& settings, Descriptions& descriptions, Drawings& drawings, Pieces& pieces)
        : m_settings(settings),
          m_descriptions(descriptions),
          m_drawings(drawings),
          m_pieces(pieces),
          m_look(ReadLook(settings)),
          m_svg(FindSvg(settings)) {
        settings.Allow(c_strSheetKeys);
        if (const toml::node* name = settings.Find("rig")) {
            const Settings rig = descriptions.LoadRig(*name);
            rig.Allow("like bones library motions");
            m_character.emplace(settings, rig, FindPiece(m_svg.filename().string(), *name), m_look, pieces);
            ListMotions(rig);
        }
        // Listed after the rig's, so the description's own entry replaces the rig's entry of the
        // same number.
        ListMotions(settings);
    }

    std::vector<Motion> ReadMotions() {
        std::vector<Motion> motions;
        const auto put = [&](size_t number, Motion motion) {
            // Grows the list but never shrinks it. Numbers without an entry remain as motions with
            // no frames: entries 3 and 7 alone give eight motions.
            motions.resize(std::max(motions.size(), number + 1));
            motions[number] = std::move(motion);
        };
        // Put in first, so that an entry with the same number in the description overrides it.
        if (m_character && m_settings.Find("armour")) put(c_iArmourMotion, m_character->LooseArmour());
        for (const auto& [number, entry] : m_entries) put(number, ReadMotion(*entry));
        return motions;
    }

    std::vector<Painting> ReadPaintings() {
        std::vector<Painting> paintings;
        for (const toml::node* entry : Items(m_settings.Find("paint"))) {
            const Settings painting(*entry);
            painting.Allow("piece at tags colours");
            const toml::node& name = painting.Need("piece");
            paintings.push_back(m_pieces.MakePainting(FindPiece(AsText(name), name), ReadLook(painting, m_look),
                                                      painting.Pair("at").value_or(Point{})));
        }
        return paintings;
    }

private:
    // The one that `svg` names, else the namesake of the description or of the one it is like.
    static fs::path FindSvg(const Settings& settings) {
        const fs::path namesake = FileOf(settings.Top()).replace_extension(".svg");
        const toml::node* svg = settings.Find("svg");
        // An `svg` that was only inherited gives way to a namesake that exists, so a description
        // like another one can bring its own drawing just by file name. The path is taken from the
        // folder of the description that wrote the key, which may not be this one.
        if (svg && (settings.Top().contains("svg") || !fs::exists(namesake))) {
            return FileOf(*svg).parent_path() / AsText(*svg);
        }
        for (const fs::path& file : settings.Files()) {
            if (fs::exists(fs::path(file).replace_extension(".svg"))) return fs::path(file).replace_extension(".svg");
        }
        // This file may not exist; the path is returned unchecked.
        return namesake;
    }

    void ListMotions(const Settings& settings) {
        for (const auto& [key, entry] : settings.Entries("motions")) {
            // A key such as "6-8" stores the same node under three numbers, and each number is
            // then read into a motion of its own.
            for (const int number : MotionNumbers(key, *entry)) m_entries[number] = entry;
        }
    }

    Element FindPiece(const std::string& reference, const toml::node& where) {
        const Element piece = m_drawings.Find(m_svg, reference);
        if (!piece) Fail(where, fmt::format("there is no '{}' (seen from {})", reference, m_svg.filename().string()));
        return piece;
    }

    Motion ReadMotion(const toml::node& entry) {
        Motion motion = {m_settings.Integer("ticks", c_iDefaultTicks)};
        // A table counts as layered unless it has `play` or `poses`. With a character, such tables
        // and plain values go to Resolve and are posed; an array is a list of frames even then.
        const bool isLayered =
            entry.is_table() && !entry.as_table()->contains("play") && !entry.as_table()->contains("poses");
        if (m_character && !isLayered && !entry.is_array()) return ReadPosedMotion(m_character->Resolve(entry), motion);
        if (isLayered) return ReadLayeredMotion(Settings(entry), motion);

        // Each item of the list holds the layers of one frame, so two items make two frames.
        motion.frames.resize(Items(&entry).size());
        for (size_t i = 0; i < motion.frames.size(); ++i) DrawLayers(motion, Items(&entry)[i], i, false);
        return motion;
    }

    Motion ReadLayeredMotion(const Settings& settings, Motion motion) {
        settings.Allow(c_strMotionKeys);
        motion.ticks = settings.Integer("ticks", motion.ticks);
        // Even a `frames` of 0 yields one frame.
        motion.frames.resize(std::max(settings.Integer("frames", 1), 1));
        for (size_t i = 0; i < motion.frames.size(); ++i) {
            // The whole list of layers is drawn anew for each frame; AnimateLayer decides from the
            // frame number what a layer shows then.
            DrawLayers(motion, &settings.Need("layers"), i, settings.Switch("loop"));
        }
        AddAttack(motion, settings);
        return motion;
    }

    Motion ReadPosedMotion(const Settings& settings, Motion motion) {
        const std::vector<Pose> poses = m_character->Animate(settings);
        motion.ticks = settings.Integer("ticks", motion.ticks);
        motion.frames.resize(poses.size());
        for (size_t i = 0; i < poses.size(); ++i) {
            // Parts are appended, so these three steps fix the order within the frame: what lies
            // behind, the figure, then the other layers. Both lists may be absent.
            DrawLayers(motion, settings.Find("behind"), i, settings.Switch("loop"));
            for (const Part& part : m_character->Draw(poses[i])) motion.frames[i].parts.push_back(part);
            DrawLayers(motion, settings.Find("layers"), i, settings.Switch("loop"));
        }
        AddAttack(motion, settings);
        return motion;
    }

    void DrawLayers(Motion& motion, const toml::node* layers, int frame, bool loops) {
        std::vector<Part>& parts = motion.frames[frame].parts;
        for (const toml::node* entry : Items(layers)) {
            if (entry->is_string()) {
                // A bare string has no settings, so its pieces use the sheet's look and a default
                // state, the same in every frame.
                DrawPieces(parts, *entry, m_look, {});
                continue;
            }
            const Settings layer(*entry);
            layer.Allow(c_strLayerKeys);
            // Remembers where this layer's parts begin, so that `add` below leaves alone those of
            // earlier layers.
            const size_t first = parts.size();
            for (const LayerState& state : AnimateLayer(layer, frame, std::ssize(motion.frames), loops)) {
                if (layer.Find("character")) {
                    DrawCharacter(parts, layer, state);
                    continue;
                }
                const std::vector<const toml::node*> flipbook = Items(&layer.Need("piece"));
                if (flipbook.empty()) Fail(*entry, "the layer has no piece");
                // Progress picks the piece: 0.5 among three gives 1.5, thus the second. The index
                // stays in range only while progress is below 1.
                DrawPieces(parts, *flipbook[state.progress * flipbook.size()], ReadLook(layer, m_look), state);
            }
            // The |= lets a part that is already additive stay so when the layer does not ask for
            // it.
            for (size_t i = first; i < parts.size(); ++i) parts[i].additive |= layer.Switch("add");
        }
    }

    void DrawPieces(std::vector<Part>& parts, const toml::node& names, const Look& look, const LayerState& state) {
        for (const std::string& name : Words(AsText(names))) {
            // MakePart may yield nothing, in which case the name adds no part; a name that is not
            // in the drawing fails in FindPiece.
            const auto part = m_pieces.MakePart(FindPiece(name, names), look, state.placement, state.variation);
            if (part) parts.push_back(*part);
        }
    }

    // Only the poses of the other character's motion are used, not its layers, ticks or attack.
    // The state is a copy because keepPin is changed for this drawing alone.
    void DrawCharacter(std::vector<Part>& parts, const Settings& layer, LayerState state) {
        const toml::node& name = layer.Need("character");
        // The reference is to the slot in the map, so filling it keeps the guest for later frames
        // and layers, and its description is loaded once.
        std::unique_ptr<SheetSource>& guest = m_guests[AsText(name)];
        if (!guest) {
            guest = std::make_unique<SheetSource>(m_descriptions.LoadSheet(AsText(name), &name), m_descriptions,
                                                  m_drawings, m_pieces);
        }
        const auto entry = guest->m_entries.find(layer.Integer("motion", 0));
        if (!guest->m_character || entry == guest->m_entries.end()) Fail(name, "it has no rig, or not that motion");

        const Character& character = *guest->m_character;
        const std::vector<Pose> poses = character.Animate(character.Resolve(*entry->second));
        // A given `pose` wins over `frame`, and without either the layer's age picks the pose. The
        // remainder makes it start over: age 7 among five poses shows pose 2.
        Pose pose = layer.Find("pose") ? character.ReadPose(layer.Need("pose"))
                                       : poses.at(layer.Integer("frame", state.age) % poses.size());
        // Of the layer's look only the tags reach the figure; they join those the pose already
        // has.
        pose.tags.merge(ReadLook(layer).tags);
        state.variation.keepPin = false;
        for (Part part : character.Draw(pose, state.variation)) {
            // The figure's parts are placed about its own origin, so the layer's placement goes on
            // the outside and moves, turns and scales the figure as a whole.
            part.placement = state.placement * part.placement;
            parts.push_back(part);
        }
    }

    Settings m_settings;
    Descriptions& m_descriptions;
    Drawings& m_drawings;
    Pieces& m_pieces;
    Look m_look;
    fs::path m_svg;
    std::optional<Character> m_character;
    // Holds pointers, not copies, so the parsed descriptions must outlive this object.
    std::map<int, const toml::node*> m_entries;
    std::map<std::string, std::unique_ptr<SheetSource>> m_guests;
};

uint32_t ReadColour(const toml::node& node) {
    const std::string text = AsText(node);
    // Checked in full beforehand because stoul stops quietly at the first bad digit and would read
    // "12g456" as 0x12. "#ff8000" gives 0xff8000.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        Fail(node, "a colour is written #rrggbb");
    }
    return std::stoul(text.substr(1), nullptr, 16);
}

}  // namespace

Sheet ReadSheet(JobFiles& files, const fs::path& art, const std::string& name) {
    Descriptions descriptions(files, art);
    const Settings settings = descriptions.LoadSheet(name, nullptr);
    Sheet sheet = {FileOf(settings.Top()), std::make_unique<Drawings>(files, art), settings.Pair("size")};
    if (const toml::node* tint = settings.Find("tint")) sheet.tint = ReadColour(*tint);

    // The source keeps references to the descriptions, drawings and pieces, so it has to be
    // created after them and destroyed before them.
    Pieces pieces(sheet, *sheet.drawings);
    SheetSource source(settings, descriptions, *sheet.drawings, pieces);
    sheet.paintings = source.ReadPaintings();
    sheet.motions = source.ReadMotions();
    if (const toml::node* font = settings.Find("font")) PaintFont(sheet, Settings(*font));
    return sheet;
}
