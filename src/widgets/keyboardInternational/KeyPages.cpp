/*
 * Builds a keyboard from an XML layout and shows one page of keys at a time, with or without a
 * shared set of fixed keys. load() creates all keys up front; switchToPage() then adds and removes
 * whole sprites. Labels and lit keys follow from the shift state, the caps state and the active
 * page, so a method that changes one of these must end in showState().
 */
#include "widgets/keyboardInternational/KeyPages.h"

#include "platform/data/Xml.h"
#include "widgets/keyboardInternational/ZdKeyButton.h"

#include <algorithm>

namespace vistrel {

namespace {

// Far more than any layout has, so that a document from elsewhere builds a keyboard, never a million keys.
constexpr std::size_t MAX_PAGES = 32;
// Counts per holder, not in total: 32 pages and the fixed keys allow 33 * 256 = 8448 keys.
constexpr std::size_t MAX_KEYS = 256;

} // namespace

void KeyPages::load(const Xml& layout, IIconsIntFace& icons)
{
    removeChildren();
    _pages.clear();
    _keys.clear();
    _fixedKeys = addChild(make<Sprite>());
    addKeys(*_fixedKeys, layout.child("fixedKeys"), icons);

    QString first;
    for (const Xml& element : layout.child("pages").children()) {
        if (_pages.size() == MAX_PAGES)
            break;
        const auto page = make<ZdKeyPage>();
        page->id = element.attribute("id");
        const auto side = [&](const char* name) {
            return std::clamp(element.integer(name), 0, int(ZdKeyButton::MAX_SIDE));
        };
        page->boardSize = {side("width"), side("height")};
        page->fixedKeys = element.attribute("fixedKeysVisible") == "true";
        addKeys(*page, element.child("normalKeys"), icons);
        // The first page is the fallback, and a later default page replaces it. With several
        // defaults the last one wins.
        if (_pages.empty() || element.attribute("isDefault") == "true")
            first = page->id;
        _pages.push_back(page);
    }
    switchToPage(first);
}

void KeyPages::addKeys(Sprite& holder, const Xml& keys, IIconsIntFace& icons)
{
    std::size_t count = 0;
    for (const Xml& element : keys.children()) {
        if (count++ == MAX_KEYS)
            break;
        // All keys go into one list, those of hidden pages too, so showState() keeps them up to
        // date before they are shown.
        _keys.push_back(holder.addChild(make<ZdKeyButton>(element, icons)));
    }
}

// An id that no page has leaves no page shown.
void KeyPages::switchToPage(const QString& id)
{
    _activePage = id;
    for (const auto& page : _pages) {
        if (page->id != id) {
            removeChild(page);
            continue;
        }
        if (page->fixedKeys)
            addChild(_fixedKeys);
        else
            removeChild(_fixedKeys);
        addChild(page);
        _onPageShown(page->boardSize);
    }
    showState();
}

void KeyPages::toggleShift()
{
    // While caps is on, shift stays off. As toggleCaps() clears shift, neither method leaves both
    // on.
    _shift = !_shift && !_caps;
    showState();
}

void KeyPages::toggleCaps()
{
    _caps = !_caps;
    _shift = false;
    showState();
}

QString KeyPages::takeCharacter(const ZdKeyButton& key)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): shift relabels the key
    const QString character = key.character(_shift || _caps);
    // Shift holds for one character. It is cleared after the character has been read, or the key
    // would give its unshifted one.
    if (_shift)
        toggleShift();
    if (key.singleHit())
        switchToPage(LETTERS);
    return character;
}

void KeyPages::showState()
{
    for (const auto& key : _keys) {
        switch (key->function()) {
        case ZdKeyButton::Function::Shift:
            key->setLit(_shift);
            break;
        case ZdKeyButton::Function::Caps:
            key->setLit(_caps);
            break;
        case ZdKeyButton::Function::Page:
            // A key that leads to the page already shown is labelled as the way back to the
            // letters. This depends on the active page, which is why switchToPage() refreshes the
            // labels.
            key->setText(key->data() == _activePage ? LETTERS : key->character(true));
            break;
        default:
            key->setText(key->character(_shift || _caps));
        }
    }
}

} // namespace vistrel
