#pragma once

#include "core/interfaces/controls/IZdList.h"
#include "platform/text/TextField.h"

namespace vistrel {

/// A kind of item, as a list is given it: `listItemClass<ZdListItemColor>`.
using ListItemClass = Ref<IListItem> (*)(QSizeF size, int index, const ListItemData& data);

template <class Item>
Ref<IListItem> listItemClass(QSizeF size, int index, const ListItemData& data)
{
    return make<Item>(size, index, data);
}

/// What the kinds of list item share. A kind adds its parts and draws its looks.
class ZdListItem : public Sprite, public virtual IListItem {
public:
    void reDraw(State state) override;
    bool checked() const override { return _checked; }
    void setChecked(bool checked) override;
    QString text() const override { return _field ? _field->text() : QString(); }
    /// Ignored by an item that was made without a text.
    void setText(const QString& text) override;
    int index() const override { return _index; }
    void setIndex(int index) { _index = index; }

    void activateListeners(bool) override {}
    /// Pictures from the data are removed, but not destroyed.
    void destroy() override { removeChildren(); }

protected:
    ZdListItem(QSizeF size, int index);
    void onConstructed() override { reDraw(State::Out); }

    /// Draws on the cleared surface. A checked item is only ever asked for Checked.
    virtual void draw(State state) = 0;

    QRectF area() const { return {{}, _size}; }
    /// One line from that point to the item's far corner; nothing for an empty text.
    void addText(const QString& text, QPointF at, const TextFormat& format);
    /// The look of a line in a menu.
    void drawRow(Rgb backColor, Rgb textColor, Rgb separatorColor);

private:
    QSizeF _size;
    int _index;
    bool _checked = false;
    Ref<TextField> _field;
};

} // namespace vistrel
