/*
 * Small value types for positions, rotations, colours and rectangles, held as plain floats. Vec2
 * converts implicitly to Vec3 with z 0, and xy() goes back. Quat turns Vec3 values and assumes
 * unit length, which the raw constructor does not check. Equality compares floats exactly, so a
 * computed result can differ from the expected value by rounding.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped, so values outside 0 to 1 extrapolate: Lerp(a, b, 2) lands as far beyond b
    // as b is from a.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 Scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Rotation as a unit quaternion. The game only turns objects about z, but the
// data files and the game's formulas use quaternion components directly.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }
    static Quat FromEulerZ(float degrees) {
        // A quaternion holds half the turn: 90 degrees gives an h of 45 degrees in radians, hence
        // z and w of about 0.7071.
        float h = degrees * kDeg2Rad * 0.5f;
        return {0, 0, std::sin(h), std::cos(h)};
    }
    // Builds a normalised quaternion from raw components, e.g. (0, 0, v, 1).
    static Quat Normalized(float x, float y, float z, float w) {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        // All-zero components have no length to divide by, so the answer is the identity.
        if (n <= 0) return {};
        return {x / n, y / n, z / n, w / n};
    }
    // Angle about z in degrees, in (-180, 180].
    float EulerZ() const {
        // The sine and cosine together let atan2 cover the full circle: z = w = 0.7071 gives sinz
        // 1 and cosz 0, hence 90 degrees.
        float sinz = 2.0f * (w * z + x * y);
        float cosz = 1.0f - 2.0f * (y * y + z * z);
        return std::atan2(sinz, cosz) * kRad2Deg;
    }
    // Hamilton product: a * b turns by b first and then by a, so the operand order matters once
    // the axes differ.
    constexpr Quat operator*(const Quat& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Vec3 Rotate(Vec3 v) const {
        // v' = v + 2w(q x v) + 2(q x (q x v))
        Vec3 q{x, y, z};
        // t is 2(q x v) and c is q x t. Turning (1, 0, 0) by 90 degrees about z gives t = (0,
        // 1.414, 0) and c = (-1, 0, 0), so the sum is (0, 1, 0).
        Vec3 t{2 * (q.y * v.z - q.z * v.y), 2 * (q.z * v.x - q.x * v.z),
               2 * (q.x * v.y - q.y * v.x)};
        Vec3 c{q.y * t.z - q.z * t.y, q.z * t.x - q.x * t.z, q.x * t.y - q.y * t.x};
        return v + t * w + c;
    }
    // The conjugate equals the inverse only at unit length; any other length would leave a scale
    // in the result.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    constexpr bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr bool operator==(const Color&) const = default;
    static std::uint8_t ToByte(float v) {
        // Clamping first keeps the rounded value within a byte: 0.5 becomes 127.5 and rounds to
        // 128, while 1.7 ends at 255.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace eng
