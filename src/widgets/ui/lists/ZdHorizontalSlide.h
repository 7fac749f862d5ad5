#pragma once

#include "widgets/ui/lists/ScrolledList.h"

#include <QJsonValue>

namespace vistrel {

class ZdScrollWindowHorizontal;

/// A list that is slid sideways by a bar below it, or swiped. Its items stand in one row if two of them are too high
/// for the list's `maxBeforeWrap`.
class ZdHorizontalSlide : public ScrolledList {
public:
    struct Options {
        ZdList::Options list;
        ListClass listClass = vistrel::listClass<ZdList>;
        double contentHeight = 300;
        /// In place of the list's own setting, since a strip is made of columns.
        bool isHorizontal = false;
        bool scrollActive = true;
        /// Adds a throw-scroll area.
        bool iPadFlick = false;
        /// The gap between the list and the bar.
        double scrollOffset = 2;
        /// The most that shows of the list.
        double maxWidth = 480;
    };

    explicit ZdHorizontalSlide(const Options& options);

    Ref<ZdScrollWindowHorizontal> scrollWindow() const;

private:
    double windowWidth() const override { return _maxWidth; }

    double _maxWidth;
};

/// A strip that fills itself from the image search. Its records have `tbUrl` and `url`.
class ZdWebImageList final : public ZdHorizontalSlide {
public:
    using ZdHorizontalSlide::ZdHorizontalSlide;

    /// Only the latest search counts. One that fails leaves the pictures as they are.
    void getImages(const QString& searchFor, int offset = 0, const QString& imageType = "clipart");

    void destroy() override;

private:
    void showResults(const QJsonValue& reply);

    int _latestSearch = 0;
};

} // namespace vistrel
