#include "preloader/view/TabBar.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/system/LocalStore.h"

namespace vistrel::preloader {

using namespace BaseStyles;

namespace {

constexpr auto STORE = "zendrikMyStudent";
constexpr double TAB_WIDTH = 160, SHADOW_WIDTH = 3;

/// A tab that is not the chosen one fades a little under the pointer.
class Tab final : public ZdButton {
public:
    Tab(const Options& options, bool chosen) : ZdButton(options), _chosen(chosen) {}

    void doOver() override
    {
        ZdButton::doOver();
        setAlpha(_chosen ? 1 : 0.7);
    }
    void doOut() override
    {
        ZdButton::doOut();
        setAlpha(1);
    }

private:
    bool _chosen;
};

} // namespace

TabBar::TabBar(const Ref<PreloaderSharedConfig>& shared, Callback<void()> onChanged)
    : _shared(shared), _onChanged(std::move(onChanged))
{
    if (shared->hasStudents() && LocalStore(STORE).value("tab").toInt(PUPIL) == PUPIL)
        _state = PUPIL;
    updateLang();
}

void TabBar::setState(State state)
{
    _state = state;
    LocalStore(STORE).setValue("tab", state);
    updateLang();
    _onChanged();
}

void TabBar::updateLang()
{
    DestroyUtil::destroyChildren(*this);
    graphics().clear();
    graphics().fillRect({0, 0, 900, HEIGHT}, colorBlue_7);
    double x = 80;
    if (_shared->hasStudents()) {
        drawShadow(x);
        addTab(PUPIL, _shared->text("tabLoginStudent"), x + SHADOW_WIDTH);
        x += TAB_WIDTH + 2 * SHADOW_WIDTH;
    }
    addTab(LOGIN, _shared->text(_shared->hasStudents() ? "tabLoginTeacher" : "tabLogin"), x);
    addTab(REGISTER, _shared->text("tabRegister"), x + TAB_WIDTH + SHADOW_WIDTH);
}

void TabBar::addTab(State state, const QString& label, double x)
{
    const Rgb face = state == _state ? colorBlue_15 : colorBlue_7;
    const auto choose = [this, state] {
        if (state != _state)
            setState(state);
    };
    const auto tab = addChild(make<Tab>(ZdButton::Options{.label = label,
                                                          .width = TAB_WIDTH,
                                                          .height = HEIGHT,
                                                          .labelY = 10,
                                                          .onClick = {this, choose},
                                                          .style = {face, colorBlue, face, colorBlue},
                                                          .multiLine = false,
                                                          .fontSize = 16},
                                        state == _state));
    tab->setRadius(0);
    tab->setX(x);
    drawShadow(x + TAB_WIDTH);
}

void TabBar::drawShadow(double x)
{
    const QRectF strip(x, 0, SHADOW_WIDTH, HEIGHT);
    graphics().beginGradientFill({.stops = {{0x999999, 1, 0}, {colorBlue_7, 1, 150}}, .box = strip});
    graphics().drawRect(strip);
    graphics().endFill();
}

} // namespace vistrel::preloader
