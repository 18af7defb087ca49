#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace nightlanterns {

using Seconds = double;

// A point or an offset in design units. The origin is the bottom-left corner and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    // The point that lies at the given fractions of the width and the height.
    constexpr Vec2 at(double x, double y) const {
        return {static_cast<float>(width * x), static_cast<float>(height * y)};
    }
};

struct Rect {
    Vec2 origin{};
    Size size{};

    constexpr Vec2 at(double x, double y) const { return origin + size.at(x, y); }
    constexpr bool contains(Vec2 p) const {
        return p.x >= origin.x && p.x < origin.x + size.width && p.y >= origin.y && p.y < origin.y + size.height;
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

// An affine map: where the two unit vectors and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    // Scales and then turns clockwise, both around `pivot`, which it puts at `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        Transform result{Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y};
        result.origin = position - result(pivot);
        return result;
    }

    constexpr Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }

    // The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        const Transform linear{xAxis, yAxis};
        return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
    }
};

}  // namespace nightlanterns
