#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace vistrel {

class TTTProgramGrid;
class TTTSplashView;
class Vistrel;
class ZdButton;
struct TouchTableCategory;
struct TouchTableProgram;

/// The full-screen menu from which the separate programs for a touch table are started. Its controls are there twice,
/// for the people on either side of the table.
class TouchTableMenu final : public Sprite {
public:
    explicit TouchTableMenu(Vistrel& mainApp);

    /// Goes full screen, fetches the categories anew and fades in.
    void makeVisible();
    /// Fades out, and has the menu bar destroy the menu unless it is shown again soon.
    void makeInvisible();
    /// From makeVisible() to makeInvisible(): the board's shortcuts then leave the page under it alone.
    bool shown() const { return _shown; }
    void destroy() override;

private:
    /// The controls of one side of the table, laid out as for the near one.
    struct Side {
        Ref<Sprite> frame;
        Ref<DisplayObject> logo;
        Ref<ZdButton> back, info;
    };

    Side makeSide(bool turned);
    void showCategories(const QJsonValue& reply);
    void showPrograms(const TouchTableCategory& category);
    void startProgram(const TouchTableProgram& program);
    void offerDownload();
    void showSplash(bool inverted);
    void hideSplash();
    void goBack();
    void hidden();
    void expired();

    void update();
    void layOutCategories(QSizeF size, double scale) const;
    void layOutSide(const Side& side, QSizeF size, double scale) const;

    Vistrel& _mainApp;
    Ref<DisplayObject> _background;
    Ref<Sprite> _categories;
    Ref<TTTProgramGrid> _programs;
    Ref<TTTSplashView> _splash;
    std::array<Side, 2> _sides;
    bool _splashShown = false;
    bool _shown = false;
};

} // namespace vistrel
