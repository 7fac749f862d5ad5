#pragma once

#include "core/style/BaseStyles.h"
#include "widgets/ui/lists/ZdListItem.h"

namespace vistrel {

/// The plain item: `text` behind an optional `icon`.
class ZdListItemTextIcon : public ZdListItem {
public:
    ZdListItemTextIcon(QSizeF size, int index, const ListItemData& data);

protected:
    void draw(State state) override;

    Rgb outBackColor = BaseStyles::colorWhite;
    Rgb overBackColor = BaseStyles::colorAmber;
    Rgb outTextColor = BaseStyles::colorBlue;
    Rgb overTextColor = BaseStyles::colorBlue;
    Rgb separatorColor = 0xCCCCCC;
    Rgb separatorColorActive = 0xFAFAFA;
};

/// `text`, written in `font`.
class ZdListItemFontPreview final : public ZdListItem {
public:
    ZdListItemFontPreview(QSizeF size, int index, const ListItemData& data);

private:
    void draw(State state) override;
};

/// A tick box before `text`. It has no hover look.
class ZdListItemCheckBox final : public ZdListItem {
public:
    ZdListItemCheckBox(QSizeF size, int index, const ListItemData& data);

private:
    void draw(State state) override;
};

/// The clip `mcData`, with its off look in frame 1 and its on look in frame 2. Its fields "_textFieldOf" and
/// "_textFieldOn" show `text`, in `fontSize` if that is given.
class ZdListItemClip final : public ZdListItem {
public:
    ZdListItemClip(QSizeF size, int index, const ListItemData& data);

    QString text() const override { return _text; }
    void setText(const QString& text) override;
    /// Counted from 1.
    void setFrame(int frame);

private:
    void draw(State state) override;
    void fillField(const QString& name, bool shown);

    Ref<MovieClip> _clip;
    QString _text;
    std::optional<TextFormat> _format;
    double _textY = 0;
};

} // namespace vistrel
