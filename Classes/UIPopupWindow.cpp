/*
 * Assembles a popup from layers: boards at depth -10, the image at -1, buttons from 1 upwards and
 * the message above them. A button press passes its tag to the base class, which stores it and
 * runs the callback.
 */
#include "Classes/UIPopupWindow.h"

#include "engine/base/Log.h"

namespace nightlanterns {

std::shared_ptr<UIPopupWindow> UIPopupWindow::create(const std::shared_ptr<Sprite>& board,
                                                     const std::shared_ptr<Sprite>& image) {
    auto popup = std::make_shared<UIPopupWindow>();
    popup->setBackgroundBoard(board);
    popup->setBackgroundImage(image);
    popup->setTextInit();
    return popup;
}

std::shared_ptr<UIPopupWindow> UIPopupWindow::onBoard(std::string_view board, Callback callback) {
    auto popup = create(std::make_shared<Sprite>(board), std::make_shared<Sprite>(kPlaceholder));
    popup->setCallBackFunc(std::move(callback));
    popup->setFontSize_Msg(30);
    return popup;
}

void UIPopupWindow::setBackgroundBoard(const std::shared_ptr<Sprite>& board) {
    if (board) addChild({.at = kCentre, .z = -10}, board);
}

void UIPopupWindow::setBackgroundImage(const std::shared_ptr<Sprite>& image) {
    if (_backgroundImage != nullptr) return logDebug("Already BackgroundImage");
    // A null image leaves the pointer null, so a later call can still set one.
    _backgroundImage = image.get();
    if (image) addChild({.at = kCentre, .z = -1}, image);
}

void UIPopupWindow::setBackgroundImagePosition(Vec2 position) {
    if (_backgroundImage != nullptr) _backgroundImage->setPosition(position);
}

void UIPopupWindow::addButton(const ButtonPictures& pictures, Vec2 offset, std::string_view title, int tag) {
    // Read at the time of the call, so the image has to be in its final place before buttons are
    // added.
    const Vec2 origin = _backgroundImage != nullptr ? _backgroundImage->position() : Vec2{};
    auto& button = add<Button>({.at = origin + offset, .z = _nextChildDepth++}, pictures,
                               [this, tag] { onBtnClickCallbackFnc(tag); });
    button.add<Label>({.at = button.size().at(0.5, 0.5)}, title, TextStyle{.size = 30});
}

void UIPopupWindow::setTextInit() {
    // Created while the next depth is 1, so it lies at 101, above the first hundred buttons.
    _message = &add<Label>({.at = kCentre + Vec2{0, 20}, .z = _nextChildDepth + 100}, "",
                           TextStyle{.size = 20, .align = TextAlign::Center});
}

}  // namespace nightlanterns
