#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class TextField;
class Xml;

/// One key of the on-screen keyboard, made from its element of the layout document.
class ZdKeyButton final : public Sprite {
public:
    enum class Function { Character, Shift, Caps, Page, Backspace, Space, Tab, Enter };

    /// The layout comes from the services: a key, and a page of keys, reach no further than this in either direction.
    static constexpr double MAX_SIDE = 2048;

    ZdKeyButton(const Xml& element, IIconsIntFace& icons);

    Function function() const { return _function; }
    /// What it types and shows, in upper or lower case.
    const QString& character(bool upperCase) const { return upperCase ? _upper : _lower; }
    /// The page that a page key opens.
    const QString& data() const { return _data; }
    /// Whether the letter page comes back after it has typed.
    bool singleHit() const { return _singleHit; }

    /// Does nothing on a key with a picture.
    void setText(const QString& text);
    /// Lights the key or puts it out, at once.
    void setLit(bool lit);
    void fadeOut();

private:
    Function _function;
    QString _upper;
    QString _lower;
    QString _data;
    bool _singleHit;
    Ref<Sprite> _light = addChild(make<Sprite>());
    Ref<TextField> _label;
};

} // namespace vistrel
