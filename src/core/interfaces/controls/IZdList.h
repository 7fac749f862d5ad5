#pragma once

#include "core/interfaces/controls/IListItem.h"

#include <any>
#include <optional>
#include <vector>

namespace vistrel {

class IIconsIntFace;
class MovieClip;

/// What one item of a list shows. Each kind of item reads the members that it knows.
struct ListItemData {
    QString text;
    QString title;
    Ref<DisplayObject> icon;
    std::optional<Rgb> color;
    std::optional<Rgb> lineColorInActive;
    QString font;
    std::optional<double> fontSize;
    Ref<DisplayObject> mc;
    Ref<MovieClip> mcData;
    QString imageBase64;
    Weak<IIconsIntFace> icons;
    /// The addresses of a thumbnail and of its picture.
    QString tbUrl;
    QString url;
    /// For a kind of item that its owner has written.
    std::any payload;
};

/// A list of items of one kind, as scrolling lists and drop-downs use it.
class IZdList : public virtual IComponent {
public:
    /// Whether a selection made by code calls the list's callback.
    enum class Report { Yes, No };

    virtual void positionItems() = 0;
    /// Shows only the items whose text contains this one, in any letter case.
    virtual void filterTo(const QString& text) = 0;
    virtual const std::vector<ListItemData>& data() const = 0;
    /// Builds all items anew.
    virtual void setData(std::vector<ListItemData> data) = 0;
    /// Whether any item was visible at the last layout.
    virtual bool optionsVisible() const = 0;

    /// -1 when nothing is selected.
    virtual int selectedItem() const = 0;
    virtual void setSelectedItem(int index, Report report = Report::Yes) = 0;
    /// Does nothing when that text is selected already.
    virtual void setSelectedItemByText(const QString& text, Report report = Report::Yes) = 0;

    /// Whether items redraw on hover.
    virtual bool mouseOverList() const = 0;
    virtual void setMouseOverList(bool on) = 0;
    /// In the order of the data.
    virtual std::vector<Ref<IListItem>> listItems() const = 0;
};

} // namespace vistrel
