/*
 * Merges two bone lists into one skeleton, turns keyed poses into one pose for each frame, and
 * turns a pose into a placement for a bone. The constructor proves that each chain of parents ends
 * at a root, which the walks in Place and RootOf rely on, as they have no limit of their own.
 * Animate reads its keys with ReadPose, fills them from the base pose, asks KeyAtFrame for a
 * fractional key and mixes that key's two neighbours with Blend. Throughout, a bone that a pose
 * leaves out counts as at rest.
 */
#include "picture/rig.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

BoneKey KeyOf(const Pose& pose, const std::string& bone) {
    const auto found = pose.bones.find(bone);
    return found == pose.bones.end() ? BoneKey{} : found->second;
}

// Tags cannot be blended: they change when the next key is reached.
Pose Blend(const Pose& from, const Pose& to, double share) {
    Pose pose = from;
    // The insert keeps what is there and adds only the bones missing from `from`, so that a bone
    // which just one key moves eases from or to rest: torso 0 to 10 at a share of 0.25 gives 2.5.
    // Angles mix as plain numbers, so 350 to 10 goes the long way through 180.
    pose.bones.insert(to.bones.begin(), to.bones.end());
    for (auto& [name, key] : pose.bones) {
        const BoneKey a = KeyOf(from, name), b = KeyOf(to, name);
        key = {std::lerp(a.angle, b.angle, share), a.shift + (b.shift - a.shift) * share,
               std::lerp(a.scale, b.scale, share)};
    }
    pose.air = std::lerp(from.air, to.air, share);
    return pose;
}

// The place among the keys at which a frame falls, when the strike key is to land on each of `hits`. Between two
// hits the motion stays on the key after the strike, its recoil.
double KeyAtFrame(int frame, int lastFrame, int lastKey, int strike, const std::vector<double>& hits) {
    // `hits` must be in rising order, since its ends serve as the first and last hit. Without hits
    // the keys spread evenly: with lastFrame 4 and lastKey 2, frame 1 falls at 0.5.
    if (hits.empty()) return lastFrame > 0 ? 1.0 * frame * lastKey / lastFrame : 0;
    if (std::ranges::count(hits, frame)) return strike;
    // The key before the strike is reached one frame before the first hit: strike 2 and hit 5 put
    // frame 4 at key 1. A strike of 0 can give -1 here, which Animate raises to 0.
    if (frame < hits.front())
        return hits.front() > 1 ? frame * std::max(strike - 1, 0) / (hits.front() - 1) : strike - 1;
    const int recoil = std::min(strike + 1, lastKey);
    const double framesLeft = lastFrame - hits.back() - 1;
    if (frame < hits.back() || framesLeft <= 0) return recoil;
    // The frame after the last hit shows the recoil and the last frame shows the last key. With
    // strike 2, lastKey 4, hit 5 and lastFrame 8, frames 6, 7 and 8 fall at 3, 3.5 and 4.
    return recoil + (frame - hits.back() - 1) * (lastKey - recoil) / framesLeft;
}

}  // namespace

Rig::Rig(const Settings& rig, const Settings& character) {
    std::map<std::string, const toml::node*> sources;
    for (const Settings* settings : {&rig, &character}) {
        for (const auto& [name, node] : settings->Entries("bones")) {
            const Settings entry(*node);
            entry.Allow("parent at level ground");
            Bone& bone = m_bones[name];
            // The bone's present values serve as the defaults, so an entry in the second
            // description changes only the fields it gives. This needs the rig to be read first.
            bone = {entry.Text("parent", bone.parent), entry.Pair("at").value_or(bone.joint),
                    entry.Switch("level", bone.level), entry.Switch("ground", bone.ground)};
            sources[name] = node;
        }
    }
    for (const auto& [name, node] : sources) {
        size_t steps = 0;
        // Checked only after both lists are merged, so a bone may name a parent that comes later.
        // More steps than there are bones means a circle: two bones that name each other fail on
        // the third step.
        for (std::string bone = name; !bone.empty(); bone = m_bones.at(bone).parent) {
            if (!HasBone(bone) || ++steps > m_bones.size()) Fail(*node, "its parents do not lead to a root bone");
        }
    }
}

Pose Rig::ReadPose(const toml::node& text) const {
    Pose pose;
    for (const std::string& word : Words(AsText(text))) {
        if (word.starts_with('+')) {
            pose.tags.insert(word.substr(1));
            continue;
        }
        const size_t colon = word.find(':');
        const std::string name = word.substr(0, colon);
        std::vector<double> numbers = ParseNumbers(word.substr(colon + 1));
        if (numbers.empty() || numbers.size() > 4) Fail(text, fmt::format("'{}' is not bone:angle,x,y,scale", word));
        if (name == "air") {
            pose.air = numbers[0];
            continue;
        }
        if (!HasBone(name)) Fail(text, fmt::format("the rig has no bone '{}'", name));
        // The scale is taken before the resize cuts it off; the resize also fills a missing x or y
        // with 0. "root:0,2" thus becomes angle 0, shift (2, 0), scale 1.
        const double scale = numbers.size() == 4 ? numbers[3] : 1;
        numbers.resize(3);
        pose.bones[name] = {numbers[0], {numbers[1], numbers[2]}, scale};
    }
    return pose;
}

std::vector<Pose> Rig::Animate(const Settings& motion) const {
    const Pose base = motion.Find("base") ? ReadPose(*motion.Find("base")) : Pose{};
    std::vector<Pose> keys;
    for (const toml::node* text : Items(motion.Find("poses"))) keys.push_back(ReadPose(*text));
    // One empty key stands in for a missing list, so that keys.front() exists and the motion holds
    // the base pose.
    if (keys.empty()) keys.emplace_back();
    for (Pose& key : keys) {
        // The base fills in whole bones, not single fields: a key with "torso:10" drops any shift
        // the base gives the torso. Air adds up instead, so 2 in the base and 4 in the key make 6.
        key.bones.insert(base.bones.begin(), base.bones.end());
        key.tags.insert(base.tags.begin(), base.tags.end());
        key.air += base.air;
    }

    const std::vector<double> hits = motion.Numbers("hit");
    // By default the strike key has the number of the first hit frame. With five keys and a hit at
    // 2, three keys remain from the strike on, which makes 2 + 3 = 5 frames, one for each key.
    const int strike = motion.Integer("strike", hits.empty() ? 0 : Round(hits.front()));
    const int keysAfterStrike = std::max(static_cast<int>(keys.size()) - strike, 1);
    const int frames = motion.Integer("frames", hits.empty() ? std::ssize(keys) : Round(hits.back()) + keysAfterStrike);
    if (strike >= std::ssize(keys)) Fail(motion.Top(), "'strike' must name one of the poses");
    if (!hits.empty() && hits.back() >= frames) Fail(motion.Top(), "'hit' lies beyond the last frame");

    const bool loops = motion.Switch("loop");
    // The closing copy of the first key falls on the frame after the last, so it is approached but
    // never shown twice. Four keys over eight frames put frame 7 at 3.5, half way back to the
    // start. `strike` was checked before this, so it cannot name the copy.
    if (loops) keys.push_back(keys.front());
    const int lastKey = static_cast<int>(keys.size()) - 1;

    std::vector<Pose> poses;
    for (int frame = 0; frame < frames; ++frame) {
        const double at = std::max(KeyAtFrame(frame, loops ? frames : frames - 1, lastKey, strike, hits), 0.0);
        const int key = static_cast<int>(at);
        poses.push_back(Blend(keys[key], keys[std::min(key + 1, lastKey)], at - key));
    }
    return poses;
}

Placement Rig::Place(const std::string& name, const Pose& pose) const {
    const Bone& bone = m_bones.at(name);
    const BoneKey key = KeyOf(pose, name);
    const Placement parent = bone.parent.empty() ? Placement{} : Place(bone.parent, pose);
    Placement joint = parent * Placement{bone.joint + key.shift, key.angle, key.scale};
    // The angles of the bones between are dropped, though the joint still moves with them: a root
    // at 10, an arm at 40 and a level hand at 5 leave the hand at 15.
    if (bone.level) joint.angle = KeyOf(pose, RootOf(name)).angle + key.angle;
    // Drawings and joints share the coordinates of the figure at rest, so the joint is first moved
    // to the origin for the turn and scale to pivot on it.
    return joint * Placement{bone.joint * -1};
}

std::string Rig::RootOf(std::string name) const {
    while (!m_bones.at(name).parent.empty()) name = m_bones.at(name).parent;
    return name;
}
