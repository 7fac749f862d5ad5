#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"

#include <QJsonValue>

namespace vistrel {

class TextField;

/// A grid of picture or text buttons, lit under the pointer. The tool puts `buttonGroupMC` where it wants it.
class ButtonGroup final : public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    enum class Face { Picture, PictureAndLabel, Label };

    struct Item {
        /// The picture's symbol. An entry whose symbol no library defines is left out, unless it brings its own
        /// picture.
        QString source;
        /// A picture that the tool draws itself, shown in place of the symbol's.
        Ref<DisplayObject> picture;
        QString label;
        QJsonValue param;
    };

    class Button final : public Sprite {
    public:
        Button(const GridPreset& settings, const Item& entry, int index, Face face);
        void setHighlighted(bool on);

        const int itemIndex;
        const QJsonValue param;

    private:
        GridPreset _settings;
        QRectF _area;
        Ref<TextField> _label;
    };

    using Report = Callback<void(int index, const Ref<Button>& button)>;

    ButtonGroup(const GridPreset& settings, const std::vector<Item>& itemList, Report onClick = {},
                Report onMouseDown = {}, Face face = Face::Picture);

    const std::vector<Ref<Button>>& buttonGroupItems() const { return _buttons; }
    void clearAllMouseOver(int exceptItem = -1);
    void activateListeners(bool state) override { _listening = state; }
    /// The buttons stay where the tool put them.
    void destroy() override;

    const Ref<Sprite> buttonGroupMC = make<Sprite>();
    /// Whether the chosen button stays lit.
    bool isRadioGroup = false;
    int radioSelectedItem = -1;

private:
    void listenTo(Button& button);
    void choose(Button& button, const Report& report);

    std::vector<Ref<Button>> _buttons;
    Report _onClick, _onMouseDown;
    bool _listening = true;
};

} // namespace vistrel
