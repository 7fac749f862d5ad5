#pragma once

#include "platform/display/DisplayObject.h"

#include <QJsonObject>

namespace vistrel {

/// What one label of the simple map shows: its place from its entry, its text, and its icon and click area if any.
struct labelDataModel {
    QJsonObject entry;
    QString text;
    /// Whether the label starts with its text shown.
    bool textShown = false;
    Ref<DisplayObject> icon;
    Ref<DisplayObject> clickArea;
};

} // namespace vistrel
