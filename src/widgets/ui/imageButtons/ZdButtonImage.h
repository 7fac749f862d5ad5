/*
 * Keeps no flag for the selection: the visibility of one layer is the state, which selectForce()
 * sets and selected() reads back. A release of the button runs the callback and leaves the
 * selection as it is.
 */
#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// A picture, with an optional caption, as a button. Its owner decides whether it is selected.
class ZdButtonImage final : public ZdBaseButton, public virtual IDestroyableComponent {
public:
    struct Options {
        Ref<DisplayObject> image;
        QString text;
        Callback<void()> onClick;
        Rgb textColor = BaseStyles::colorBlue;
    };

    explicit ZdButtonImage(const Options& options);

    bool selected() const { return _selectedLayer->visible(); }
    void selectForce(bool selected) { _selectedLayer->setVisible(selected); }
    bool prevent() const override { return _prevent; }
    void setPrevent(bool prevent) { _prevent = prevent; }

    void doUp() override { _onClick(); }
    void destroy() override { _onClick = {}; }

private:
    // Added by its initialiser, before the constructor body adds the picture, so it lies beneath
    // picture and caption.
    Ref<Shape> _selectedLayer = addChild(make<Shape>());
    Callback<void()> _onClick;
    bool _prevent = true;
};

} // namespace vistrel
