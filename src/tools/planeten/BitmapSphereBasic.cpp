#include "tools/planeten/BitmapSphereBasic.h"

#include "tools/planeten/BitmapTransformer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {

namespace {

constexpr int SIDE = BitmapSphereBasic::MESH + 1;
/// Pixels of the neighbours around each piece, and how far each triangle reaches over its edges, in the ball's units.
constexpr int MARGIN = 2;
constexpr double OVERLAP = 0.6;

std::size_t vertex(int column, int row)
{
    return std::size_t(row) * SIDE + std::size_t(column);
}

} // namespace

BitmapSphereBasic::BitmapSphereBasic(const Ref<BitmapData>& picture) : _picture(picture)
{
    const double width = picture ? picture->image().width() : 0;
    _radius = std::floor(width / (2 * std::numbers::pi));
    // Pieces at least a pixel high, so that a small picture still makes a ball.
    const QSize piece(std::max(1, int(width / MESH)), std::max(1, int(width / 2 / MESH)));
    _transformer = make<BitmapTransformer>(piece.width(), piece.height(), 1, 1, QPointF(MARGIN, MARGIN), OVERLAP);
    _vertices.reserve(std::size_t(SIDE) * SIDE);
    for (int row = 0; row < SIDE; ++row) {
        const double polar = std::numbers::pi * row / MESH;
        for (int column = 0; column < SIDE; ++column) {
            const double longitude = 2 * std::numbers::pi * column / MESH;
            _vertices.emplace_back(float(_radius * std::cos(longitude) * std::sin(polar)),
                                   float(_radius * std::sin(longitude) * std::sin(polar)),
                                   float(_radius * std::cos(polar)));
        }
    }
    _pieces.reserve(std::size_t(MESH) * MESH);
    for (int row = 0; row < MESH; ++row) {
        for (int column = 0; column < MESH; ++column) {
            // Outside the picture a piece stays white.
            QImage cut(piece + QSize(2 * MARGIN, 2 * MARGIN), QImage::Format_ARGB32_Premultiplied);
            cut.fill(Qt::white);
            if (picture) {
                QPainter painter(&cut);
                const QPointF corner(column * width / MESH - MARGIN, row * width / 2 / MESH - MARGIN);
                painter.drawImage(-corner, picture->image());
                // Round the back the picture goes on from its other end.
                if (column == MESH - 1)
                    painter.drawImage(-corner + QPointF(width, 0), picture->image());
                if (column == 0)
                    painter.drawImage(-corner - QPointF(width, 0), picture->image());
                // Above the north pole and below the south pole the margin repeats the picture's edge, or the
                // triangles that reach over it would bring white paper into the pole.
                const int pictureHeight = picture->image().height();
                const int top = std::clamp(int(std::ceil(-corner.y())), 0, cut.height() - 1);
                const int bottom = std::clamp(int(std::floor(pictureHeight - corner.y())) - 1,
                                              MARGIN + piece.height() - 1, cut.height() - 1);
                const QImage first = cut.copy(0, top, cut.width(), 1), last = cut.copy(0, bottom, cut.width(), 1);
                for (int y = 0; y < top; ++y)
                    painter.drawImage(0, y, first);
                for (int y = bottom + 1; y < cut.height(); ++y)
                    painter.drawImage(0, y, last);
            }
            _pieces.push_back(make<BitmapData>(cut));
        }
    }
    renderView(_theta, _phi);
}

void BitmapSphereBasic::renderView(double theta, double phi)
{
    auto& graphics = _layer->graphics();
    graphics.clear();
    if (_vertices.empty())
        return;
    const double t = theta * std::numbers::pi / 180, p = phi * std::numbers::pi / 180;
    const double ct = std::cos(t), st = std::sin(t), cp = std::cos(p), sp = std::sin(p);
    std::vector<QVector3D> turned;
    turned.reserve(_vertices.size());
    for (const QVector3D& v : _vertices) {
        turned.emplace_back(float(v.x() * ct * sp + v.y() * st * sp + v.z() * cp), float(-v.x() * st + v.y() * ct),
                            float(-v.x() * ct * cp - v.y() * st * cp + v.z() * sp));
    }
    struct Cell {
        int column, row;
        double distance;
    };
    std::vector<Cell> cells;
    cells.reserve(std::size_t(MESH) * MESH);
    const QVector3D viewer(float(FOCAL_LENGTH), 0, 0);
    // A point of the ball faces the viewer where it lies in front of the plane through the outline that the viewer
    // sees; a cell with all its corners behind it is covered by the near half, and is left out.
    const double outline = _radius * _radius / FOCAL_LENGTH;
    const auto hidden = [&](int column, int row) {
        return turned.at(vertex(column, row)).x() < outline && turned.at(vertex(column + 1, row)).x() < outline &&
               turned.at(vertex(column, row + 1)).x() < outline && turned.at(vertex(column + 1, row + 1)).x() < outline;
    };
    for (int row = 0; row < MESH; ++row) {
        for (int column = 0; column < MESH; ++column) {
            if (hidden(column, row))
                continue;
            const QVector3D centre = (turned.at(vertex(column, row)) + turned.at(vertex(column + 1, row)) +
                                      turned.at(vertex(column, row + 1)) + turned.at(vertex(column + 1, row + 1))) /
                                     4;
            cells.push_back({column, row, double(centre.distanceToPoint(viewer))});
        }
    }
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.distance > b.distance; });
    std::vector<QPointF> screen;
    screen.reserve(turned.size());
    for (const QVector3D& v : turned) {
        const double depth = FOCAL_LENGTH / (FOCAL_LENGTH - v.x());
        screen.emplace_back(depth * v.y(), -depth * v.z());
    }
    for (const Cell& cell : cells) {
        _transformer->mapBitmapData(
            _pieces.at(std::size_t(cell.row) * MESH + std::size_t(cell.column)),
            screen.at(vertex(cell.column, cell.row)), screen.at(vertex(cell.column + 1, cell.row)),
            screen.at(vertex(cell.column + 1, cell.row + 1)), screen.at(vertex(cell.column, cell.row + 1)), graphics);
    }
}

void BitmapSphereBasic::goRotate(double theta, double phi)
{
    _theta += theta;
    _phi += phi;
    renderView(_theta, _phi);
}

void BitmapSphereBasic::setView(double theta, double phi)
{
    _theta = theta;
    _phi = phi;
    renderView(_theta, _phi);
}

void BitmapSphereBasic::destroy()
{
    if (_layer)
        _layer->graphics().clear();
    _picture.reset();
    if (_transformer)
        _transformer->destroy();
    _transformer.reset();
    _vertices.clear();
    _pieces.clear();
    removeChildren();
}

} // namespace vistrel
