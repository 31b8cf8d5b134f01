// Reads a sprite description file: a header, each motion with its frames and their parts, then the motions' timings.
// Every field is a little-endian 32-bit integer at a fixed offset in its record.
#include <algorithm>
#include <cstring>
#include <limits>

#include "frame/sprite/texture_loader.h"

namespace {

// Take must claim a whole record of one of these sizes before Field may read at an offset inside
// it.
constexpr std::size_t c_iHeaderSize = 20;
constexpr std::size_t c_iMotionSize = 48;
constexpr std::size_t c_iFrameSize = 76;
constexpr std::size_t c_iPartSize = 76;
constexpr std::size_t c_iTimingSize = 24;
// A frame's rotation or a part's blend code with this value is read as 0.
constexpr int c_iUnset = 10000;

// Anything below -1000 counts as no value and becomes 0; -1000 itself is kept.
int ShearOrDelta(int value) {
    return value < -1000 ? 0 : value;
}

class SpriteReader {
public:
    explicit SpriteReader(std::span<const std::uint8_t> file) : m_rest(file) {}

    bool Read(_tVXSPRITE& sprite) {
        if (!Take(c_iHeaderSize)) return false;
        const int motionCount = Field(1);
        const int scalePercent = Field(13);
        // Each motion needs its own record and a timing record, 72 bytes together, so the file's
        // length bounds the count before the vector is sized. Holds also refuses a negative count.
        if (motionCount == 0 || !Holds(motionCount, c_iMotionSize + c_iTimingSize)) return false;
        if (scalePercent <= 0 || scalePercent > 10000) return false;
        // At 100 percent this is 100 * 1024 / 100 = 1024, which leaves Scaled's values as they
        // are; at 50 it is 2048, which halves them. The range checked above keeps it from 10 to
        // 102400, so it is never zero.
        m_iDivisor = 10000 / scalePercent * 1024 / 100;

        std::vector<_tVXSPRITEMOTION> motions(motionCount);
        for (_tVXSPRITEMOTION& motion : motions) {
            if (!ReadMotion(motion)) return false;
        }
        // The timings stand together after the last motion, so they need a second pass.
        for (_tVXSPRITEMOTION& motion : motions) {
            if (!Take(c_iTimingSize)) return false;
            motion.ticksPerFrame = Field(20);
        }

        sprite.motions = std::move(motions);
        sprite.scalePercent = scalePercent;
        return true;
    }

private:
    bool ReadMotion(_tVXSPRITEMOTION& motion) {
        if (!Take(c_iMotionSize) || !Holds(Field(16), c_iFrameSize)) return false;
        motion.frames.resize(Field(16));
        return std::ranges::all_of(motion.frames, [this](_tVXSPRITEFRAME& frame) { return ReadFrame(frame); });
    }

    bool ReadFrame(_tVXSPRITEFRAME& frame) {
        if (!Take(c_iFrameSize)) return false;
        // The two fields are subtracted, so 5 and 9 give four parts. The 64 bits are needed
        // because two ints can differ by more than an int holds; a negative result counts as no
        // parts.
        const std::int64_t partCount = std::max<std::int64_t>(std::int64_t{Field(28)} - Field(24), 0);
        if (!Holds(partCount, c_iPartSize)) return false;

        frame = {.mirror = Field(36) % 2 != 0,
                 .rotation = Field(40) == c_iUnset ? 0 : std::max(Field(40), 0),
                 .shear = ShearOrDelta(Field(32)),
                 .offsetX = Scaled(48),
                 .offsetY = Scaled(56),
                 .scaleDelta = Scaled(64),
                 .attackLeft = Scaled(44),
                 .attackTop = Scaled(52),
                 .attackRight = Scaled(60),
                 .attackBottom = Scaled(68)};
        // The frame's own fields must be read before this point, because ReadPart moves the
        // current record on.
        frame.parts.resize(partCount);
        for (_tVXSPRITEPART& part : frame.parts) part = ReadPart();
        return true;
    }

    _tVXSPRITEPART ReadPart() {
        // ReadFrame has already checked that all the parts fit, so this does not run out of file.
        Take(c_iPartSize);
        return {.x0 = Scaled(0),
                .y0 = Scaled(4),
                .x1 = Scaled(8),
                .y1 = Scaled(12),
                .offsetX = Scaled(16),
                .offsetY = Scaled(20),
                .rotation = std::max(Field(24), 0),
                .topShear = ShearOrDelta(Field(28)),
                .flipVertical = Field(32) == 1,
                .flipHorizontal = Field(36) == 1,
                .blendCode = Field(40) == c_iUnset ? 0 : Field(40),
                .scaleDelta = ShearOrDelta(Field(64))};
    }

    // Asked before anything is allocated from a count.
    bool Holds(std::int64_t count, std::size_t size) const {
        // Dividing the bytes that are left avoids the overflow that count * size could have.
        return count >= 0 && static_cast<std::uint64_t>(count) <= m_rest.size() / size;
    }

    // Moves on to the next record.
    bool Take(std::size_t size) {
        if (!Holds(1, size)) return false;
        m_record = m_rest.first(size);
        m_rest = m_rest.subspan(size);
        return true;
    }

    int Field(std::size_t offset) const {
        std::int32_t value = 0;
        // Offsets such as 1 and 13 are not aligned for an int, so the bytes are copied.
        std::memcpy(&value, &m_record[offset], sizeof value);
        return value;
    }

    int Scaled(std::size_t offset) const {
        using Limits = std::numeric_limits<int>;
        // At 50 percent, 101 becomes 101 * 1024 / 2048 = 50, cut towards zero. At 10000 percent
        // the divisor is 10 and values grow about a hundredfold, hence the 64 bits and the clamp.
        const std::int64_t value = std::int64_t{Field(offset)} * 1024 / m_iDivisor;
        return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
    }

    std::span<const std::uint8_t> m_rest;
    std::span<const std::uint8_t> m_record;
    int m_iDivisor = 1024;
};

}  // namespace

bool CXTextureLoader::ParseSprite(std::span<const std::uint8_t> file, _tVXSPRITE& sprite) {
    // Read stores motions only on success, so clearing here leaves none after a failure.
    sprite.motions.clear();
    return SpriteReader(file).Read(sprite);
}
