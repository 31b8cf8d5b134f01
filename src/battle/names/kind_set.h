// A constant set of create IDs, for the rules and table rows that apply to a list of kinds.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "battle/names/create_ids.h"

struct KindRange {
    constexpr KindRange(int createID) : first(createID), last(createID) {}

    int first;
    int last;
};

// Both ends belong to the range, and a first above last adds nothing to a set.
constexpr KindRange Through(int first, int last) {
    KindRange range = first;
    range.last = last;
    return range;
}

class KindSet {
public:
    constexpr KindSet() = default;
    constexpr KindSet(std::initializer_list<KindRange> ranges) {
        for (const KindRange range : ranges) {
            for (int bit = range.first - c_iFirstCreateID; bit <= range.last - c_iFirstCreateID; ++bit) {
                // Nine words cover the 559 IDs. Hero::GunnerMecha, 1074, gives bit 64, which is
                // bit 0 of word 1. Listed IDs must lie within the create ID range, or the bit
                // would fall outside the words.
                m_iWords[bit / 64] |= std::uint64_t{1} << bit % 64;
            }
        }
    }

    constexpr bool Has(int createID) const {
        // Keeps the shift below from going negative: Costume::Legacy, 1001, is simply no member.
        if (createID < c_iFirstCreateID || createID > c_iLastCreateID) return false;
        const int bit = createID - c_iFirstCreateID;
        return m_iWords[bit / 64] >> bit % 64 & 1;
    }

    constexpr KindSet operator|(KindSet other) const {
        // The right operand is a copy, so neither original set changes.
        for (std::size_t word = 0; word < m_iWords.size(); ++word) other.m_iWords[word] |= m_iWords[word];
        return other;
    }

private:
    std::array<std::uint64_t, (c_iLastCreateID - c_iFirstCreateID) / 64 + 1> m_iWords{};
};
