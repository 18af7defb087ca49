#pragma once

#include "engine/scene/Node.h"

namespace nightlanterns {

enum class TextAlign { Left, Center };

struct TextStyle {
    // A font file. Any other name, that of a system font for instance, gives the standard font.
    std::string_view font{};
    int size = 20;
    Color color{};
    // The label's size; without one it takes its text's. The text is centred in it from top to
    // bottom, and is never wrapped or cut.
    std::optional<Size> box{};
    TextAlign align = TextAlign::Left;  // of each line, its spaces counted
    int outline = 0;                    // black
};

// Text, with "\n" between its lines.
class Label final : public Node {
public:
    static constexpr std::string_view kStandardFont = "fonts/arial.ttf";

    Label(std::string_view text, TextStyle style);

    void setText(std::string_view text);
    void setFontSize(int size);

private:
    void layOut();
    TexturePtr render(const std::string& line) const;
    void draw(Canvas& canvas, const Transform& transform) const override;

    std::string _text;
    TextStyle _style;
    std::vector<TexturePtr> _lines;
    float _textHeight = 0;
};

}  // namespace nightlanterns
