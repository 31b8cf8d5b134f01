/*
 * Encodes a sheet as a run of fixed-size binary records: a header, then each motion followed by
 * its frames and their parts, then one timing record for each motion in the same order. Every
 * count is written ahead of the records it counts. MakePartRecord reduces a part's placement to
 * whole numbers, and AppendRecord lays out the bytes of all records.
 */
#include "picture/sdf_writer.h"

#include <algorithm>

namespace {

constexpr size_t c_iHeaderSize = 20, c_iMotionSize = 48, c_iFrameSize = 76, c_iPartSize = 76, c_iTimingSize = 24;
constexpr int c_iAdditiveBlendCode = 3000;

struct Field {
    size_t offset;
    int value;
};

// Writes each value as four bytes, lowest first; whatever no field covers stays zero from the
// resize. Offsets need no alignment, as the header's 1 and 13 show, but offset + 4 must not exceed
// `size`.
void AppendRecord(std::string& file, size_t size, std::initializer_list<Field> fields) {
    const size_t start = file.size();
    file.resize(start + size);
    for (const Field& field : fields) {
        for (size_t i = 0; i < 4; ++i) file[start + field.offset + i] = static_cast<char>(field.value >> 8 * i);
    }
}

void AppendFrame(std::string& file, const Sheet& sheet, const Frame& frame) {
    const Rect& attack = frame.attack;
    const int partCount = static_cast<int>(frame.parts.size());
    AppendRecord(file, c_iFrameSize,
                 {{28, partCount}, {44, attack.x}, {52, attack.y}, {60, attack.Right()}, {68, attack.Bottom()}});
    for (const Part& part : frame.parts) {
        const PartRecord record = MakePartRecord(sheet, part);
        // The scale is stored as its distance from 100, so 50 percent is written as -50.
        AppendRecord(file, c_iPartSize,
                     {{0, record.source.x},
                      {4, record.source.y},
                      {8, record.source.Right()},
                      {12, record.source.Bottom()},
                      {16, record.offsetX},
                      {20, record.offsetY},
                      {24, record.rotation},
                      {36, part.placement.flip},
                      {40, part.additive ? c_iAdditiveBlendCode : 0},
                      {64, record.scalePercent - 100}});
    }
}

}  // namespace

PartRecord MakePartRecord(const Sheet& sheet, const Part& part) {
    const Picture& picture = sheet.pictures[part.picture];
    // The loader reads a negative rotation as none.
    const int rotation = (Round(part.placement.angle) % 360 + 360) % 360;
    // A picture with more texels for each unit must shrink to keep its size: scale 1 at detail 2
    // gives 50. The floor of 1 keeps a tiny part from reaching zero.
    const int scalePercent = std::max(1, Round(100 * part.placement.scale / picture.detail));

    // The game swings a part's centre about the sprite's position by the part's own rotation, so turn it back.
    const Point centre = part.placement.Apply(picture.ink.bounds.Centre() * (1 / picture.detail));
    // Uses the rounded percentage, not the exact scale, so that the offset of the corner fits the
    // size that the file states.
    const Point halfSize = Point{picture.place.w / 2.0, picture.place.h / 2.0} * (scalePercent / 100.0);
    const Point offset = Rotate(centre, -rotation) - halfSize;
    return {picture.place, Round(offset.x), Round(offset.y), rotation, scalePercent};
}

std::string EncodeSdf(const Sheet& sheet) {
    std::string file;
    AppendRecord(file, c_iHeaderSize, {{1, static_cast<int>(sheet.motions.size())}, {13, 100}});
    for (const Motion& motion : sheet.motions) {
        // A motion without frames gets its record too, so that a record's position remains the
        // motion's number.
        AppendRecord(file, c_iMotionSize, {{16, static_cast<int>(motion.frames.size())}});
        for (const Frame& frame : motion.frames) AppendFrame(file, sheet, frame);
    }
    for (const Motion& motion : sheet.motions) AppendRecord(file, c_iTimingSize, {{20, motion.ticks}});
    return file;
}
