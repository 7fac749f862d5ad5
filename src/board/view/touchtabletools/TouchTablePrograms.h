#pragma once

#include "platform/graphics/Color.h"

#include <QJsonValue>

#include <vector>

namespace vistrel {

/// A separate program for the touch table, installed in the data folder's "touch_table_tools".
struct TouchTableProgram {
    /// Whether both files lie directly in that folder.
    bool installed() const;
    /// Hands it the token of the folder's settings.json and its configuration file. False if it does not start.
    bool start() const;

    QString title;
    QString icon;
    /// Stars, out of three.
    int rating = 0;
    QString executable;
    QString configuration;
};

struct TouchTableCategory {
    /// Reads the server's list; one without success has none.
    static std::vector<TouchTableCategory> listFrom(const QJsonValue& reply);

    QString title;
    QString icon;
    Rgb outerColor = 0;
    Rgb innerColor = 0;
    std::vector<TouchTableProgram> programs;
};

} // namespace vistrel
