/*
 * Cuts a text into tokens, holding the next one ready, so the end is known before a number is
 * asked for.
 */
#include "battle/data/number_reader.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view c_strSeparators = " ,\t\n\r();[]=_/%abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

template <class T>
T NumberReader::Read() {
    // Tested before Skip, which also empties the token after the last number.
    if (IsAtEnd()) m_bRanOut = true;
    // std::from_chars takes a minus but no plus.
    if (m_strToken.starts_with('+')) m_strToken.remove_prefix(1);
    T value = 0;
    std::from_chars(m_strToken.data(), m_strToken.data() + m_strToken.size(), value);
    Skip();
    return value;
}

template float NumberReader::Read<float>();
template int NumberReader::Read<int>();

void NumberReader::Skip() {
    m_strRest.remove_prefix(std::min(m_strRest.find_first_not_of(c_strSeparators), m_strRest.size()));
    m_strToken = m_strRest.substr(0, m_strRest.find_first_of(c_strSeparators));
    m_strRest.remove_prefix(m_strToken.size());
}
