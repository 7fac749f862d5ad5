#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class Xml;
class ZdKeyButton;

/// One page of keys.
struct ZdKeyPage final : Sprite {
    QString id;
    QSize boardSize;
    bool fixedKeys = false;
};

/// The keys of one layout, of which one page shows at a time, and the state of shift and caps.
class KeyPages final : public Sprite {
public:
    static constexpr auto LETTERS = "ABC";
    static constexpr auto NUMBERS = "123NUM";

    /// The callback hears the size of each page that is shown.
    explicit KeyPages(Callback<void(QSize)> onPageShown) : _onPageShown(std::move(onPageShown)) {}

    /// Shows the layout's default page, or else its first. No layout leaves no keys.
    void load(const Xml& layout, IIconsIntFace& icons);
    void switchToPage(const QString& id);
    /// Opens that page, or goes back to the letters from it.
    void togglePage(const QString& id) { switchToPage(_activePage == id ? LETTERS : id); }

    void toggleShift();
    void toggleCaps();
    /// What a character key types now. That uses up shift, and a single-hit key goes back to the letters.
    QString takeCharacter(const ZdKeyButton& key);

private:
    void addKeys(Sprite& holder, const Xml& keys, IIconsIntFace& icons);
    void showState();

    Callback<void(QSize)> _onPageShown;
    Ref<Sprite> _fixedKeys;
    std::vector<Ref<ZdKeyPage>> _pages;
    std::vector<Ref<ZdKeyButton>> _keys;
    QString _activePage = LETTERS;
    bool _shift = false;
    bool _caps = false;
};

} // namespace vistrel
