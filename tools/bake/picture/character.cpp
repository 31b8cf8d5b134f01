/*
 * Hangs the top-level groups of a drawing on the bones of a rig, and turns motions into poses and
 * poses into placed parts. An entry is first resolved against the rig's library, then animated
 * into poses, and each pose is drawn limb by limb. Limbs keep the order of the document, and so do
 * the parts. Pictures come from the shared `m_pieces`, which also supplies the ink by which the
 * body is kept on the ground.
 */
#include "picture/character.h"

#include <fmt/format.h>

#include <algorithm>

// The rig's settings are used twice: alone as the motion library, and together with the
// description to build the rig.
Character::Character(const Settings& description, const Settings& rig, Element drawing, Look look, Pieces& pieces)
    : m_description(description), m_library(rig), m_rig(rig, description), m_look(std::move(look)), m_pieces(pieces) {
    for (const pugi::xml_node node : drawing.node.children()) {
        const Element piece = {drawing.drawing, node};
        if (std::string_view(node.name()) != "g" && std::string_view(node.name()) != "use") continue;
        // data-bone goes before id. Ids are unique within a drawing, so this is how several groups
        // can follow one bone.
        const std::string bone = piece.Attribute(node.attribute("data-bone") ? "data-bone" : "id");
        if (!m_rig.HasBone(bone)) piece.Fail(fmt::format("the rig has no bone '{}'; set id or data-bone", bone));
        m_vLimbs.push_back({piece, bone});
    }
}

// An entry is either the bare name of a library motion or a table. The table's own keys are
// stacked first and so win over the motion that it plays; a table without `play` stands alone.
Settings Character::Resolve(const toml::node& entry) const {
    Settings motion;
    if (entry.is_table()) motion.FallBackOn(entry);
    if (const toml::node* name = entry.is_table() ? motion.Find("play") : &entry) {
        const toml::node* played = nullptr;
        for (const auto& [key, node] : m_library.Entries("library")) {
            // No break here: Entries puts the one that takes precedence last, so a later match
            // must replace an earlier one.
            if (key == AsText(*name)) played = node;
        }
        if (!played) Fail(*name, fmt::format("the rig has no motion '{}'", AsText(*name)));
        motion.FallBackOn(*played);
    }
    motion.Allow("play poses base hold carry frames ticks loop strike hit reach attack layers behind");
    return motion;
}

std::vector<Pose> Character::Animate(const Settings& motion) const {
    std::vector<Pose> poses = m_rig.Animate(motion);
    // The description's hold comes first, so where both name a bone the motion's own hold wins.
    // Tags and air add up instead.
    for (const toml::node* hold :
         {motion.Switch("carry") ? m_description.Find("hold") : nullptr, motion.Find("hold")}) {
        if (!hold) continue;
        const Pose held = m_rig.ReadPose(*hold);
        for (Pose& pose : poses) {
            for (const auto& [bone, key] : held.bones) pose.bones[bone] = key;
            pose.tags.insert(held.tags.begin(), held.tags.end());
            pose.air += held.air;
        }
    }
    return poses;
}

std::vector<Part> Character::Draw(const Pose& pose, const Variation& variation) const {
    // However the legs are bent, the body's lowest point stays where it is at rest.
    const double sink = LowestPoint({}, variation).value_or(0) - LowestPoint(pose, variation).value_or(0);
    const Placement body = Placement{.scale = m_description.Number("scale", 1)} * Placement{{0, sink - pose.air}};

    Look look = m_look;
    // The pose's tags go into a copy of the look, so they choose pieces for this pose alone.
    look.tags.insert(pose.tags.begin(), pose.tags.end());
    std::vector<Part> parts;
    for (const Limb& limb : m_vLimbs) {
        const auto part = m_pieces.MakePart(limb.piece, look, body * m_rig.Place(limb.bone, pose), variation);
        if (part) parts.push_back(*part);
    }
    return parts;
}

Motion Character::LooseArmour() const {
    Motion motion;
    for (const toml::node* name : Items(m_description.Find("armour"))) {
        const auto limb =
            std::ranges::find(m_vLimbs, AsText(*name), [](const Limb& l) { return l.piece.Attribute("id"); });
        const Placement size = {.scale = m_description.Number("scale", 1)};
        auto part = limb == m_vLimbs.end() ? std::nullopt : m_pieces.MakePart(limb->piece, m_look, size, {});
        // Covers both a name that no limb has as its id and a limb for which no part could be
        // made.
        if (!part) Fail(*name, "the drawing shows no such top-level group");
        const Picture& picture = m_pieces.PictureOf(*part);
        // The bounds are in pixels, `detail` of them to a unit. A centre at 12 with detail 4 and
        // scale 2 lies at 6, so the part moves by -6.
        part->placement.at = picture.ink.bounds.Centre() * (-size.scale / picture.detail);
        motion.frames.push_back({{*part}});
    }
    return motion;
}

// Greatest y that the standing limbs reach, without the description's scale; nothing if none has
// solid ink. The ends of the rows suffice, because however a row is turned, its lowest point is at
// one of its ends.
std::optional<double> Character::LowestPoint(const Pose& pose, const Variation& variation) const {
    std::optional<double> lowest;
    for (const Limb& limb : m_vLimbs) {
        // Armour may have fallen off, so nothing rests on it.
        if (!m_rig.StandsOn(limb.bone) || limb.piece.node.attribute("data-pin")) continue;
        const auto part = m_pieces.MakePart(limb.piece, m_look, m_rig.Place(limb.bone, pose), variation);
        if (!part) continue;
        const Picture& picture = m_pieces.PictureOf(*part);
        for (const Point point : picture.ink.edge) {
            const double y = part->placement.Apply(point * (1 / picture.detail)).y;
            lowest = std::max(lowest.value_or(y), y);
        }
    }
    return lowest;
}
