// Reads the numbers out of a statistics text. Letters and the signs that labels use only part one number from the next.
#pragma once

#include <string_view>

class NumberReader {
public:
    explicit NumberReader(std::string_view text) : m_strRest(text) { Skip(); }

    bool IsAtEnd() const { return m_strToken.empty(); }
    bool IsAtEndMark() const { return m_strToken == "!"; }
    // Whether a number was asked for after the last one.
    bool RanOut() const { return m_bRanOut; }

    // A token that is no number reads as 0, and an integer drops its fraction.
    float Real() { return Read<float>(); }
    int Integer() { return Read<int>(); }

private:
    template <class T>
    T Read();
    void Skip();

    std::string_view m_strRest;
    std::string_view m_strToken;
    bool m_bRanOut = false;
};
