#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class AssetLibraryLoader;
class MouseEvent;
class MovieClip;

/// A big square button of the math race's settings page, with its off, hover and on looks from the library. An
/// operator button toggles; a number button only switches on, its page switches the others off.
class MathRaceSettingsButton final : public Sprite {
public:
    static constexpr double SIZE = 120;
    static inline const QString CLIP = QStringLiteral("RaceVO_MathRaceButton");

    struct Options {
        int id = 0;
        QString label;
        Callback<void(int id, bool on)> onPress;
        bool toggles = false;
    };
    MathRaceSettingsButton(const Ref<AssetLibraryLoader>& library, Options options);

    bool state() const { return _on; }
    /// "off", "over" or "on", as the button is drawn.
    QString look() const;
    void setState(bool on);
    /// Draws the hover look, as the pointer does, until the pointer leaves or the button is switched off.
    void doOver();
    const QString& label() const { return _options.label; }
    void destroy() override;

private:
    void press(MouseEvent&);
    void over(MouseEvent&);
    void out(MouseEvent&);
    void draw();

    Options _options;
    Ref<MovieClip> _clip;
    bool _on = false;
    bool _hovered = false;
    /// The pointer is over the button.
    bool _pointerOver = false;
};

} // namespace vistrel
