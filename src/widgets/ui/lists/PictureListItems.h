#pragma once

#include "widgets/ui/lists/ZdListItem.h"

namespace vistrel {

class PictureArea;
class ZdLoadingIcon;

/// The object `mc`, centred on white or yellow.
class ZdListItemSprite final : public ZdListItem {
public:
    ZdListItemSprite(QSizeF size, int index, const ListItemData& data);

private:
    void draw(State state) override;
};

/// A swatch of `color`, outlined in `lineColorInActive` or in yellow.
class ZdListItemColor final : public ZdListItem {
public:
    ZdListItemColor(QSizeF size, int index, const ListItemData& data);

    /// A name for the colour, which does not show.
    QString text() const override { return _name; }
    void setText(const QString& text) override { _name = text; }

private:
    void draw(State state) override;

    Rgb _color;
    Rgb _lineColor;
    QString _name;
};

/// The picture at `tbUrl` on a tile of 150 by 95.
class ZdListImage final : public ZdListItem {
public:
    ZdListImage(QSizeF size, int index, const ListItemData& data);

    void activateListeners(bool state) override { setButtonMode(state); }

private:
    void draw(State state) override;
};

/// The picture `imageBase64` over a `title`. Until there is a picture, a busy indicator from `icons` turns.
class ZdListItemGridTile final : public ZdListItem {
public:
    ZdListItemGridTile(QSizeF size, int index, const ListItemData& data);

    /// A text that is no picture is ignored.
    void setBase64Image(const QString& image);

    void activateListeners(bool state) override { setButtonMode(state); }
    void destroy() override;

private:
    void draw(State state) override;
    void showPicture(const Ref<DisplayObject>& picture);
    void removeBusyIndicator();

    Ref<PictureArea> _picture;
    Ref<ZdLoadingIcon> _busy;
};

} // namespace vistrel
