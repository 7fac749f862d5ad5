#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class IIconsIntFace;
class ZdButton;
class ZdLabelSizeColor;

/// A fraction shown twice: as two large numbers with a minus and a plus button on either side, and as a picture of
/// wholes cut into parts. The shapes derive from it and draw the picture; a new one shows 1/4.
///
///     auto bar = make<ZdFractureBar>(icons);
///     bar->setVolleDelen(3);
class ZdFracture : public Sprite, public virtual IDestroyableComponent {
public:
    /// A number read from a saved state is kept within this.
    static constexpr int MAX_STATE_NUMBER = 9999;

    /// The parts of each whole, the denominator. Any number is kept as it is given.
    int delen() const { return _delen; }
    void setDelen(int parts);
    /// The filled parts, the numerator, which may pass the parts of one whole.
    int volleDelen() const { return _volleDelen; }
    void setVolleDelen(int filled);

    /// {"fulls": filled parts, "parts": parts}
    QJsonObject saveState() const;
    /// Takes the members that it finds, then calls the change callback.
    void loadState(const QJsonObject& state);

    /// Also leaves its parent.
    void destroy() override;

protected:
    ZdFracture(Ref<IIconsIntFace> icons, Callback<void()> onFractureChanged);

    void onConstructed() override;
    /// Draws the picture again; called after every change of either number.
    virtual void draw() {}
    /// The button rules, each followed by the change callback.
    virtual void VolMinClick();
    virtual void VolPlusClick();
    virtual void DelenMinClick();
    virtual void DelenPlusClick();

    /// The numbers, the bar and the buttons.
    Ref<Sprite> controls() const { return _controls; }

private:
    Ref<ZdButton> addButton(const QString& icon, QPointF place, void (ZdFracture::*rule)());
    void showNumber(ZdLabelSizeColor* label, int number, double y);

    Ref<IIconsIntFace> _icons;
    Callback<void()> _onFractureChanged;
    Ref<Sprite> _controls = addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _filledLabel;
    Ref<ZdLabelSizeColor> _partsLabel;
    std::vector<Ref<ZdButton>> _buttons;
    int _delen = 0;
    int _volleDelen = 0;
};

/// The shapes whose buttons keep the fraction within one whole: 4/4 becomes 5/5 at plus of filled parts, and 3/3 at
/// minus of parts.
class ZdFractureOneWhole : public ZdFracture {
protected:
    using ZdFracture::ZdFracture;

    void VolPlusClick() override;
    void DelenMinClick() override;
};

} // namespace vistrel
