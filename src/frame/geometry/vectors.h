// The vector and matrix types of all positions, sizes and angles.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

constexpr float c_fPi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) {
    return degrees * c_fPi / 180.0f;
}

constexpr float ToDegrees(float radians) {
    return radians * 180.0f / c_fPi;
}

// Rounding can carry the dot product of two unit vectors just past 1, where the arccosine is not a number.
inline float ClampedAcos(float cosine) {
    // A dot product of 1.0000001 is cut to 1 and gives an angle of 0. The result lies between 0
    // and pi.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

struct PVRTVec2 {
    float x = 0, y = 0;

    // Compares both components exactly, with no tolerance: two positions reached by different sums
    // may differ in the last bit and count as unequal.
    constexpr bool operator==(const PVRTVec2&) const = default;
    constexpr PVRTVec2 operator+(PVRTVec2 v) const { return {x + v.x, y + v.y}; }
    constexpr PVRTVec2 operator-(PVRTVec2 v) const { return {x - v.x, y - v.y}; }
    constexpr PVRTVec2 operator-() const { return {-x, -y}; }
    constexpr PVRTVec2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor is not caught here and gives infinities or not-a-number, which is why
    // Normalized() tests the length first.
    constexpr PVRTVec2 operator/(float s) const { return {x / s, y / s}; }
    // The argument is a copy, so adding a vector to itself works.
    constexpr PVRTVec2& operator+=(PVRTVec2 v) { return *this = *this + v; }
    constexpr PVRTVec2& operator-=(PVRTVec2 v) { return *this = *this - v; }
    constexpr PVRTVec2& operator*=(float s) { return *this = *this * s; }

    constexpr float Dot(PVRTVec2 v) const { return x * v.x + y * v.y; }
    constexpr float LengthSquared() const { return Dot(*this); }
    float Length() const { return std::sqrt(LengthSquared()); }
    // The zero vector stays zero.
    PVRTVec2 Normalized() const {
        const float length = Length();
        // For example (3, 4) has length 5 and becomes (0.6, 0.8).
        return length == 0 ? PVRTVec2{} : *this / length;
    }
};

struct PVRTVec3 {
    float x = 0, y = 0, z = 0;

    constexpr bool operator==(const PVRTVec3&) const = default;
    constexpr PVRTVec3 operator+(PVRTVec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr PVRTVec3 operator-(PVRTVec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr PVRTVec3 operator-() const { return {-x, -y, -z}; }
    constexpr PVRTVec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr PVRTVec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr PVRTVec3& operator+=(PVRTVec3 v) { return *this = *this + v; }
    constexpr PVRTVec3& operator-=(PVRTVec3 v) { return *this = *this - v; }
    constexpr PVRTVec3& operator*=(float s) { return *this = *this * s; }

    constexpr float Dot(PVRTVec3 v) const { return x * v.x + y * v.y + z * v.z; }
    // The order of the operands sets the sign: (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1),
    // and swapped it gives (0, 0, -1).
    constexpr PVRTVec3 Cross(PVRTVec3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    constexpr float LengthSquared() const { return Dot(*this); }
    float Length() const { return std::sqrt(LengthSquared()); }
    // The zero vector stays zero.
    PVRTVec3 Normalized() const {
        const float length = Length();
        return length == 0 ? PVRTVec3{} : *this / length;
    }
};

// Plain storage without arithmetic. CXRender2D::DrawSpriteTetra packs two corners, or a position
// and a size, into one.
struct PVRTVec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr bool operator==(const PVRTVec4&) const = default;
};

// Column-major, as GL takes it.
struct PVRTMat4 {
    // Starts as the identity. Each run of four values is one column, so a translation sits in
    // f[12] to f[14].
    std::array<float, 16> f = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
