#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/windows/PageKeeper.h"

namespace vistrel {

class ZdLabelH1;

/// A white panel that tells something: a heading, a text and whatever is added, in one column.
class ZdInfoDialog : public Sprite, public virtual IDestroyableComponent {
public:
    struct Options {
        QString heading;
        QString message;
        double width = 0;
        double height = 0;
        /// Fits the panel round the content.
        bool autoSize = false;
        /// Takes every press within the width and height, and centres a fitted panel there. Else it casts a shadow.
        bool modal = false;
    };

    explicit ZdInfoDialog(const Options& options);

    /// Appends, `offset` further below the last item.
    void addMC(const Ref<DisplayObject>& item, double offset = 0);
    void updateDisplayState(bool autoSize = false);
    void hideWindow() { setVisible(false); }
    /// Counts from the next drawing.
    void setPadding(double padding) { _padding = padding; }
    /// Empty without one.
    const Ref<ZdLabelH1>& heading() const { return _heading; }
    Ref<YColumn> contentColumn() const { return _column; }

    /// What was added is removed, but not destroyed.
    void destroy() override;

private:
    /// A panel on the page stays whole on it, also where its owner has been dragged partly over the page's edge.
    void keepOnPage();

    Ref<Sprite> _background = addChild(make<Sprite>());
    Ref<YColumn> _column = addChild(make<YColumn>());
    Ref<ZdLabelH1> _heading;
    QSizeF _size;
    PageKeeper _onPage;
    double _padding = 12;
    bool _autoSize;
    bool _modal;
};

} // namespace vistrel
