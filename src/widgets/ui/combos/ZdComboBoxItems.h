#pragma once

#include "core/interfaces/controls/IZdComboBoxItem.h"
#include "core/interfaces/input/IMouseInputControlable.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace vistrel {

/// The plain item of a combo box: blue text on white, yellow while hovered or chosen.
class ZdComboBoxTextItem : public Sprite, public virtual IZdComboBoxItem, public IMouseInputControlable {
public:
    /// With `multiline` it grows by every further line.
    ZdComboBoxTextItem(const QString& text, double width, double height = 40, bool multiline = false);

    QString text() const override { return _field->text(); }
    int id() const override { return _id; }
    void setId(int id) override { _id = id; }
    bool selected() const override { return _selected; }
    void setSelected(bool selected) override;
    Ref<TextField> txtLabel() const { return _field; }

    void doOver() override { _field->setTextColor(BaseStyles::colorYellow); }
    void doOut() override { setSelected(_selected); }
    void doDown() override {}
    void doUp() override {}
    void activateListeners(bool) override {}
    void destroy() override { removeChildren(); }

protected:
    void restyle(const TextFormat& format, double x);

private:
    Ref<TextField> _field;
    int _id = 0;
    bool _selected = false;
};

/// A heading, which the pointer cannot choose, or a choice under one.
class ZdComboBoxTextItemCategory final : public ZdComboBoxTextItem {
public:
    /// Without a `mainItem` it is a heading.
    ZdComboBoxTextItemCategory(const QString& text, double width, const Ref<ZdComboBoxTextItemCategory>& mainItem = {});
    Ref<ZdComboBoxTextItemCategory> mainItem() const { return _mainItem; }

private:
    Weak<ZdComboBoxTextItemCategory> _mainItem;
};

/// A text item that carries a value.
class ZdComboBoxTextDataItem final : public ZdComboBoxTextItem {
public:
    using ZdComboBoxTextItem::ZdComboBoxTextItem;
    QJsonValue data;
};

/// An item with an icon before its text. The closed box shows both.
class ZdComboBoxItemGraphical final : public ZdComboBoxTextItem, public IZdComboBoxItemGraphical {
public:
    ZdComboBoxItemGraphical(const QString& text, double width, double height = 40,
                            const TextFormat& format = BaseStyles::uiTextFormat());

    void addIcon(const Ref<DisplayObject>& icon) override;
    bool hasSelectedContainer() const override { return true; }
    Ref<DisplayObject> getSelectedContainer() override;
    void destroy() override;

private:
    TextFormat _format;
    Ref<DisplayObject> _icon;
    Ref<Sprite> _selectedContainer;
};

} // namespace vistrel
