// Reads the float scripts that time models, stages, tutorials and story scenes. A script is a run of records
// {tick, action, argument count, arguments...} in tick order, closed by a single -1.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

using Script = std::span<const float>;

struct ScriptRecord {
    int tick = 0;
    int action = 0;
    std::span<const float> arguments;

    // An argument that the record leaves out reads as 0.
    float Float(std::size_t index) const { return index < arguments.size() ? arguments[index] : 0.0f; }
    int Int(std::size_t index) const { return static_cast<int>(Float(index)); }
};

class ScriptCursor {
public:
    ScriptCursor() = default;
    explicit ScriptCursor(Script script) : m_script(script) {}

    bool HasScript() const { return !m_script.empty(); }
    bool IsAtEnd() const { return m_iPosition + c_iHeadLength > m_script.size() || m_script[m_iPosition] < 0; }
    void Rewind() { m_iPosition = 0; }

    // The record at the cursor, whatever its tick.
    std::optional<ScriptRecord> Peek() const {
        if (IsAtEnd()) return std::nullopt;
        const Script rest = m_script.subspan(m_iPosition);
        return ScriptRecord{static_cast<int>(rest[0]), static_cast<int>(rest[1]),
                            rest.subspan(c_iHeadLength, static_cast<std::size_t>(rest[2]))};
    }

    // The record at the cursor if it is due on this tick; the cursor then moves past it.
    std::optional<ScriptRecord> Next(int tick) {
        const auto record = Peek();
        if (!record || record->tick != tick) return std::nullopt;
        m_iPosition += c_iHeadLength + record->arguments.size();
        return record;
    }

private:
    static constexpr std::size_t c_iHeadLength = 3;

    Script m_script;
    std::size_t m_iPosition = 0;
};
