#pragma once

#include "engine/scene/Node.h"

namespace nightlanterns {

enum class FillFrom { Left, Right };

// Shows a share of a picture's width, from one of its ends.
class ProgressBar final : public Node {
public:
    ProgressBar(std::string_view picture, FillFrom end);

    // Beyond 0 and 100 the bar is simply empty or full.
    void setPercentage(float percentage);

private:
    void draw(Canvas& canvas, const Transform& transform) const override;

    TexturePtr _texture;
    FillFrom _end;
    float _filled = 1;
};

}  // namespace nightlanterns
