#pragma once

#include "board/view/mediaBrowser/MediaBrowserWindowBaseExtended.h"

// The windows of the server's three media libraries.
namespace vistrel {

/// Illustrations and symbols.
class MediaBrowserWindowIllustrations final : public MediaBrowserWindowBaseExtended {
public:
    MediaBrowserWindowIllustrations(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton);

private:
    void itemClicked(const QJsonObject& item) override;
};

/// The user's own sounds and the sound library. A sound is placed as a picture that plays when it is tapped.
class MediaBrowserWindowAudio final : public MediaBrowserWindowBaseExtended {
public:
    MediaBrowserWindowAudio(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton);

    /// Ends any preview.
    void activateListeners(bool state) override;

private:
    void categoriesLoaded(std::vector<Ref<Category>> categories) override;
    void onSlideMenuCategoryChange(const Ref<Category>& category) override;
    Ref<DisplayObject> makeTile(const QJsonObject& item, TileOptions options) override;
    void itemClicked(const QJsonObject& item) override;

    Ref<ZdCheckbox> _withIllustration;
};

/// Page backgrounds, with their scale and, for writing paper, a margin and a writing direction. None of it is an undo
/// step.
class MediaBrowserWindowBackgrounds final : public MediaBrowserWindowBaseExtended {
public:
    MediaBrowserWindowBackgrounds(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton);

private:
    void buildButtons();
    void onSlideMenuCategoryChange(const Ref<Category>& category) override;
    void itemClicked(const QJsonObject& item) override;
    QString writingDirection() const;
    void updateCanvas();
    void uncheckBoxes();

    Ref<ZdCheckbox> _writeDirection;
    Ref<ZdCheckbox> _margin;
};

} // namespace vistrel
