#pragma once

#include "core/input/MouseInputControler.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"
#include "widgets/assets/Assets.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

/// A stage with what every control needs: the pointer router and the icons.
class WidgetTest : public StageTest {
protected:
    WidgetTest() { Icons::GETICONBRIDGE = icons; }

    /// A callback that counts its calls in `calls`.
    Callback<void()> counter()
    {
        return {unowned, [this] { ++calls; }};
    }

    Ref<MouseInputControler> router = MouseInputControler::getInstance(stage);
    Ref<Assets> icons = make<Assets>();
    int calls = 0;
};

/// Lays controls out in captioned rows, for a person to look at. Each family has a `…GalleryTest.cpp` of its own.
class Gallery : public WidgetTest {
protected:
    void addRow(const QString& caption, const std::vector<Ref<DisplayObject>>& controls)
    {
        const auto label = make<TextField>({.text = caption, .autoSize = AutoSize::Left});
        show(label, QPointF(GAP, _extent.height()));
        double x = CAPTION_WIDTH;
        double height = label->height();
        for (const auto& control : controls) {
            const QRectF bounds = control->matrix().mapRect(control->getBounds()).translated(-control->position());
            show(control, QPointF(x, _extent.height()) - bounds.topLeft().toPoint());
            x += std::ceil(bounds.width()) + GAP;
            height = std::max(height, bounds.height());
        }
        _extent = QSizeF(std::max<double>(_extent.width(), x), _extent.height() + height + GAP).toSize();
    }

    /// Writes gallery-<name>@1.png and gallery-<name>@2.png, and checks that no text shows as a missing key.
    void save(const QString& name)
    {
        stage->setColor(QColor(0xF4F4F4));
        for (const int scale : {1, 2}) {
            resize(_extent, scale);
            saveScreenshot(QString("gallery-%1@%2").arg(name).arg(scale));
        }
        EXPECT_THAT(shownTexts().filter("/!\\"), testing::IsEmpty());
    }

private:
    static constexpr int GAP = 12;
    static constexpr int CAPTION_WIDTH = 130;

    QSize _extent{CAPTION_WIDTH, GAP};
};

} // namespace vistrel
