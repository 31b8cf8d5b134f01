// Skeletons, their keyed poses and the in-betweens.
#pragma once

#include <map>

#include "picture/description.h"
#include "picture/drawing.h"

// How far a bone is from rest.
struct BoneKey {
    double angle = 0;
    Point shift;
    double scale = 1;
};

struct Pose {
    std::map<std::string, BoneKey> bones;
    double air = 0;  // Height above the ground.
    Tags tags;
};

class Rig {
public:
    // `rig` holds the bones; the character's description may move their joints and add more.
    Rig(const Settings& rig, const Settings& character);

    bool HasBone(const std::string& name) const { return m_bones.contains(name); }
    bool StandsOn(const std::string& name) const { return m_bones.at(name).ground; }

    // Reads a line such as "torso:10 root:0,2,-1 air:4 +fire".
    Pose ReadPose(const toml::node& text) const;

    // The pose of each frame of a motion.
    std::vector<Pose> Animate(const Settings& motion) const;

    // Where the pose takes whatever was drawn at rest on that bone.
    Placement Place(const std::string& name, const Pose& pose) const;

private:
    struct Bone {
        std::string parent;
        Point joint;
        bool level = false;   // Keeps its angle to the whole body, whatever the limb that carries it does.
        bool ground = false;  // May bear the body's weight.
    };

    std::string RootOf(std::string name) const;

    std::map<std::string, Bone> m_bones;
};
