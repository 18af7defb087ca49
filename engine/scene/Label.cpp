/*
 * Renders each line of text to a texture of its own and draws the lines as one block, centred from
 * top to bottom. The constructor and both setters go through `layOut`, which rebuilds the
 * textures, the text's height and the node's size together; `draw` relies on these agreeing.
 * Texture sizes are oversampled and pass through `sizeOf` before they are used for layout.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <sstream>

#include "engine/Engine.h"

namespace nightlanterns {
namespace {

// Text is rendered finer than the design size, to stay sharp in a large window.
constexpr int kOversampling = 2;

Size sizeOf(const Texture& line) { return {line.size.width / kOversampling, line.size.height / kOversampling}; }

}  // namespace

Label::Label(std::string_view text, TextStyle style) : _text(text), _style(style) {
    // The style keeps only a view of the font's name, which is read again at each later layout, so
    // its characters must outlive the label.
    if (!_style.font.ends_with(".ttf")) _style.font = kStandardFont;
    // Takes over red, green and blue only; the opacity stays the node's own.
    setColor(style.color);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    layOut();
}

void Label::setFontSize(int size) {
    _style.size = size;
    layOut();
}

void Label::layOut() {
    _lines.clear();
    Size textSize;
    std::istringstream text(_text);
    // "a\n\nb" gives three lines, a trailing "\n" adds none, and an empty text has no lines at
    // all.
    for (std::string line; std::getline(text, line);) {
        // A space gives an empty line its height.
        TexturePtr rendered = render(line.empty() ? " " : line);
        if (!rendered) continue;
        textSize = {std::max(textSize.width, sizeOf(*rendered).width), textSize.height + sizeOf(*rendered).height};
        _lines.push_back(std::move(rendered));
    }
    _textHeight = textSize.height;
    setSize(_style.box.value_or(textSize));
}

TexturePtr Label::render(const std::string& line) const {
    Engine& engine = Engine::current();
    const auto image = engine.resources().open(_style.font, [&](const auto& font) {
        return engine.decoder().text(font, line, _style.size * kOversampling, _style.outline * kOversampling);
    });
    return image ? engine.canvas().upload(line, *image) : nullptr;
}

void Label::draw(Canvas& canvas, const Transform& transform) const {
    // The top edge of the text: in a box 100 high, text 60 high runs from 80 down to 20. Each
    // line's height is taken off before drawing, as a rectangle starts at its bottom.
    float y = (size().height + _textHeight) / 2;
    for (const TexturePtr& line : _lines) {
        const Size lineSize = sizeOf(*line);
        const float x = _style.align == TextAlign::Center ? (size().width - lineSize.width) / 2 : 0;
        y -= lineSize.height;
        canvas.drawRect(line.get(), transform, {{x, y}, lineSize}, color());
    }
}

}  // namespace nightlanterns
