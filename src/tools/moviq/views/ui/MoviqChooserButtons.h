#pragma once

#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

class MovieClip;

/// A character to choose: its picture standing in a white box of 100 by 100.
class MoviqCharacterButton final : public ZdBaseButton {
public:
    MoviqCharacterButton(const Ref<MovieClip>& picture, int id, Callback<void(int)> onClick);

    void doUp() override { _onClick(_id); }
    void destroy() override;

private:
    int _id;
    Callback<void(int)> _onClick;
};

/// A level to choose, by its thumbnail.
class MoviqBackgroundButton final : public ZdBaseButton {
public:
    MoviqBackgroundButton(const Ref<DisplayObject>& picture, int id, Callback<void(int)> onClick);

    void doUp() override { _onClick(_id); }
    void destroy() override;

private:
    int _id;
    Callback<void(int)> _onClick;
};

} // namespace vistrel
