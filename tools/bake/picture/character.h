// A drawing hung on a rig: each top-level group of the SVG follows a bone.
#pragma once

#include "picture/pieces.h"
#include "picture/rig.h"

class Character {
public:
    Character(const Settings& description, const Settings& rig, Element drawing, Look look, Pieces& pieces);

    // The library motion that an entry of [motions] plays, overlaid with what the entry itself says.
    Settings Resolve(const toml::node& entry) const;
    std::vector<Pose> Animate(const Settings& motion) const;
    Pose ReadPose(const toml::node& text) const { return m_rig.ReadPose(text); }
    std::vector<Part> Draw(const Pose& pose, const Variation& variation = {}) const;

    // The armour pieces, one a frame, centred on the origin so that they can tumble away.
    Motion LooseArmour() const;

private:
    struct Limb {
        Element piece;
        std::string bone;
    };

    std::optional<double> LowestPoint(const Pose& pose, const Variation& variation) const;

    Settings m_description, m_library;
    Rig m_rig;
    Look m_look;
    Pieces& m_pieces;
    std::vector<Limb> m_vLimbs;
};
