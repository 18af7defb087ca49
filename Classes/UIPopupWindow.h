#pragma once

#include "Classes/UI_PopupWindowBase.h"
#include "Classes/common/Style.h"

namespace nightlanterns {

// The game's popup: a board, a background image that the buttons are placed from, a message, and
// buttons that report their tags. Any sprite given to it may be null.
class UIPopupWindow final : public UI_PopupWindowBase {
public:
    static std::shared_ptr<UIPopupWindow> create(const std::shared_ptr<Sprite>& board,
                                                 const std::shared_ptr<Sprite>& image);
    // The start of every popup in the game: the named board, and a message of size 30.
    static std::shared_ptr<UIPopupWindow> onBoard(std::string_view board, Callback callback);

    // Each call adds one more board.
    void setBackgroundBoard(const std::shared_ptr<Sprite>& board);
    // Allowed once.
    void setBackgroundImage(const std::shared_ptr<Sprite>& image);
    // Buttons that are already there stay where they are.
    void setBackgroundImagePosition(Vec2 position);

    // `offset` is from the background image, or from the window's corner if there is none.
    void addButton(const ButtonPictures& pictures, Vec2 offset, std::string_view title, int tag);

    void setFontSize_Msg(int size) { _message->setFontSize(size); }
    void setPosition_Msg(Vec2 position) { _message->setPosition(position); }
    void setMessageString(std::string_view text) { _message->setText(text); }

private:
    void setTextInit();
    void onBtnClickCallbackFnc(int tag) { onCallBackFunc(tag); }

    Sprite* _backgroundImage = nullptr;
    Label* _message = nullptr;
    int _nextChildDepth = 1;
};

}  // namespace nightlanterns
