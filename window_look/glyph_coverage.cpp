// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyph_coverage.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The largest type, in pixels, that Qt's raster engine draws from its cache of rendered glyphs.
constexpr qreal largestCachedType = 64;
// Masks kept before they start afresh: the glyphs of several screens of text at a few places.
constexpr std::size_t keptMasks = 4096;

// A paint engine that keeps the text painted with it, and notes anything else.
class TextRecorder : public QPaintEngine
{
public:
    explicit TextRecorder(QSize size)
        : QPaintEngine(QPaintEngine::AllFeatures), whole(QPoint(), size)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & QPaintEngine::DirtyTransform) {
            transform = state.transform();
            paintsOtherwise |= transform.type() > QTransform::TxTranslate;
        }
        if (dirty & QPaintEngine::DirtyPen) {
            colour = state.pen().color();
            paintsOtherwise |= state.pen().brush().style() != Qt::SolidPattern;
        }
        // The text laid as the raster engine lays smooth text over what is there, and only so.
        if (dirty & QPaintEngine::DirtyOpacity) {
            paintsOtherwise |= state.opacity() < 1;
        }
        if (dirty & QPaintEngine::DirtyCompositionMode) {
            paintsOtherwise |= state.compositionMode() != QPainter::CompositionMode_SourceOver;
        }
        if (dirty & QPaintEngine::DirtyHints) {
            paintsOtherwise |= !state.renderHints().testFlag(QPainter::TextAntialiasing);
        }
        // A rectangle clips the text drawn after it, as a text document's does.
        if (dirty & QPaintEngine::DirtyClipPath) {
            paintsOtherwise |= state.clipOperation() != Qt::NoClip;
        }
        if (dirty & QPaintEngine::DirtyClipEnabled && !state.isClipEnabled()) {
            clip = whole;
        }
        if (dirty & QPaintEngine::DirtyClipRegion) {
            const QRegion region = state.transform().map(state.clipRegion());
            switch (state.clipOperation()) {
            case Qt::NoClip:
                clip = whole;
                break;
            case Qt::ReplaceClip:
                clip = region.boundingRect() & whole;
                break;
            case Qt::IntersectClip:
                clip &= region.boundingRect();
                break;
            }
            paintsOtherwise |= region.rectCount() > 1;
        }
    }

    // Qt places the glyphs from the start that it rounds to 64ths of a pixel, before it moves
    // them where the painter draws.
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QPointF start(qRound(at.x() * 64) / 64.0, qRound(at.y() * 64) / 64.0);
        paintsOtherwise |= (item.font().styleStrategy() & QFont::NoAntialias) != 0;
        pieces.push_back({transform.map(start), item.text(), item.font(), colour, clip});
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override
    {
        paintsOtherwise = true;
    }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        paintsOtherwise = true;
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override
    {
        paintsOtherwise = true;
    }
    void drawPath(const QPainterPath&) override { paintsOtherwise = true; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { paintsOtherwise = true; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { paintsOtherwise = true; }
    void drawRects(const QRectF*, int) override { paintsOtherwise = true; }
    void drawRects(const QRect*, int) override { paintsOtherwise = true; }
    void drawLines(const QLineF*, int) override { paintsOtherwise = true; }
    void drawLines(const QLine*, int) override { paintsOtherwise = true; }
    void drawEllipse(const QRectF&) override { paintsOtherwise = true; }
    void drawEllipse(const QRect&) override { paintsOtherwise = true; }
    void drawPoints(const QPointF*, int) override { paintsOtherwise = true; }
    void drawPoints(const QPoint*, int) override { paintsOtherwise = true; }

    std::vector<GlyphCoverage::Piece> pieces;
    bool paintsOtherwise = false;

private:
    QRect whole;
    QRect clip = whole;
    QTransform transform;
    QColor colour;
};

// A device of the widget's size and resolution, at one pixel per pixel, that records.
class Recording : public QPaintDevice
{
public:
    explicit Recording(const QWidget& widget) : recorder(widget.size()), widget(widget) {}

    QPaintEngine* paintEngine() const override { return &recorder; }

    mutable TextRecorder recorder;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return widget.width();
        case PdmHeight:
            return widget.height();
        case PdmWidthMM:
            return widget.widthMM();
        case PdmHeightMM:
            return widget.heightMM();
        case PdmNumColors:
            return widget.colorCount();
        case PdmDepth:
            return widget.depth();
        case PdmDpiX:
            return widget.logicalDpiX();
        case PdmDpiY:
            return widget.logicalDpiY();
        case PdmPhysicalDpiX:
            return widget.physicalDpiX();
        case PdmPhysicalDpiY:
            return widget.physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget& widget;
};

// As Qt's raster engine multiplies a colour by a level of coverage.
quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

QString keyOf(const QRawFont& font)
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(font.familyName(), font.styleName())
        .arg(font.pixelSize())
        .arg(font.weight())
        .arg(int(font.style()));
}

} // namespace

std::optional<std::vector<GlyphCoverage::Piece>> GlyphCoverage::textPaintedBy(QWidget& widget)
{
    Recording recording(widget);
    widget.render(&recording, {}, {}, {});
    if (recording.recorder.paintsOtherwise) {
        return std::nullopt;
    }
    // Smaller type Qt draws from glyphs it renders itself, otherwise than from their outlines.
    for (const Piece& piece : recording.recorder.pieces) {
        if (QRawFont::fromFont(piece.font).pixelSize() <= largestCachedType) {
            return std::nullopt;
        }
    }
    return std::move(recording.recorder.pieces);
}

const GlyphCoverage::Mask& GlyphCoverage::maskOf(const QRawFont& font, const QString& fontKey,
                                                 quint32 glyph, QPoint fraction)
{
    const auto key = std::make_tuple(fontKey, glyph, fraction.x(), fraction.y());
    const auto found = masks.find(key);
    if (found != masks.end()) {
        return found->second;
    }
    if (masks.size() >= keptMasks) {
        masks.clear();
    }
    // The outline as Qt fills it for text, at its place within the pixel.
    QPainterPath outline = font.pathForGlyph(glyph);
    outline.setFillRule(Qt::WindingFill);
    outline.translate(fraction.x() / 64.0, fraction.y() / 64.0);
    Mask mask;
    const QRect reach = outline.controlPointRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!outline.isEmpty() && !reach.isEmpty()) {
        mask.coverage = QImage(reach.size(), QImage::Format_Alpha8);
        mask.coverage.fill(0);
        mask.offset = reach.topLeft();
        QPainter filling(&mask.coverage);
        filling.setRenderHint(QPainter::Antialiasing);
        filling.translate(-reach.topLeft());
        filling.fillPath(outline, Qt::black);
    }
    return masks.emplace(key, std::move(mask)).first->second;
}

// Whether two glyphs both cover some pixel, as two underscores in a row do.
bool GlyphCoverage::shareAPixel(const Laid& a, const Laid& b)
{
    const QRect both = a.pixels & b.pixels;
    for (int y = both.top(); y <= both.bottom(); ++y) {
        const uchar* first = a.coverage->constScanLine(y - a.pixels.top());
        const uchar* second = b.coverage->constScanLine(y - b.pixels.top());
        for (int x = both.left(); x <= both.right(); ++x) {
            if (first[x - a.pixels.left()] != 0 && second[x - b.pixels.left()] != 0) {
                return true;
            }
        }
    }
    return false;
}

// The glyphs in groups that share pixels with one another, each group by the index of one of
// them.
std::vector<std::size_t> GlyphCoverage::groupsOf(const std::vector<Laid>& laid)
{
    std::vector<std::size_t> group(laid.size());
    for (std::size_t i = 0; i < laid.size(); ++i) {
        group[i] = i;
    }
    const auto root = [&group](std::size_t i) {
        while (group[i] != i) {
            i = group[i] = group[group[i]];
        }
        return i;
    };
    for (std::size_t i = 0; i < laid.size(); ++i) {
        for (std::size_t j = i + 1; j < laid.size(); ++j) {
            if (laid[i].pixels.intersects(laid[j].pixels) && shareAPixel(laid[i], laid[j])) {
                group[root(j)] = root(i);
            }
        }
    }
    for (std::size_t i = 0; i < laid.size(); ++i) {
        group[i] = root(i);
    }
    return group;
}

void GlyphCoverage::draw(QImage& picture, const std::vector<Piece>& pieces)
{
    for (const Piece& piece : pieces) {
        const std::vector<Laid> laid = glyphsOf(piece);
        QRect reach;
        for (const Laid& each : laid) {
            reach |= each.pixels;
        }
        reach &= picture.rect() & piece.clip;
        if (reach.isEmpty()) {
            continue;
        }
        // The piece's coverage as one fill of all its outlines has it: a glyph alone adds its
        // own, and glyphs that share pixels are filled together.
        QImage coverage(reach.size(), QImage::Format_Alpha8);
        coverage.fill(0);
        const std::vector<std::size_t> group = groupsOf(laid);
        std::vector<std::size_t> members(laid.size());
        for (const std::size_t first : group) {
            ++members[first];
        }
        std::map<std::size_t, QPainterPath> together;
        for (std::size_t i = 0; i < laid.size(); ++i) {
            const Laid& each = laid[i];
            if (members[group[i]] > 1) {
                QPainterPath& outline = together[group[i]];
                outline.setFillRule(Qt::WindingFill);
                outline.addPath(each.font.pathForGlyph(each.glyph).translated(each.at));
                continue;
            }
            const QRect part = each.pixels & reach;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const uchar* from = each.coverage->constScanLine(y - each.pixels.top()) +
                                    (part.left() - each.pixels.left());
                uchar* into = coverage.scanLine(y - reach.top()) + (part.left() - reach.left());
                // No other glyph covers these pixels, though its padding may reach them.
                for (int x = 0; x < part.width(); ++x) {
                    into[x] = std::max(into[x], from[x]);
                }
            }
        }
        if (!together.empty()) {
            QPainter filling(&coverage);
            filling.setRenderHint(QPainter::Antialiasing);
            filling.translate(-reach.topLeft());
            for (const auto& [first, outline] : together) {
                filling.fillPath(outline, Qt::black);
            }
        }
        layOver(picture, coverage, reach.topLeft(), piece.colour);
    }
}

// The piece's glyphs where Qt's own layout of the piece puts them.
std::vector<GlyphCoverage::Laid> GlyphCoverage::glyphsOf(const Piece& piece)
{
    QTextLayout layout(piece.text, piece.font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(piece.text.size()));
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    std::vector<Laid> laid;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QString fontKey = keyOf(font);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPointF at = piece.origin + positions[i] - QPointF(0, line.ascent());
            QPoint whole(int(std::floor(at.x())), int(std::floor(at.y())));
            QPoint fraction(qRound((at.x() - whole.x()) * 64), qRound((at.y() - whole.y()) * 64));
            if (fraction.x() == 64) {
                whole.rx() += 1;
                fraction.rx() = 0;
            }
            if (fraction.y() == 64) {
                whole.ry() += 1;
                fraction.ry() = 0;
            }
            const Mask& mask = maskOf(font, fontKey, glyphs[i], fraction);
            if (!mask.coverage.isNull()) {
                laid.push_back({&mask.coverage, QRect(whole + mask.offset, mask.coverage.size()),
                                font, glyphs[i], at});
            }
        }
    }
    return laid;
}

// Laid over the picture in the colour, as the raster engine lays a fill of that coverage.
void GlyphCoverage::layOver(QImage& picture, const QImage& coverage, QPoint at,
                            const QColor& colour)
{
    const quint32 premultiplied = qPremultiply(colour.rgba());
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* covered = coverage.constScanLine(y);
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(at.y() + y)) + at.x();
        for (int x = 0; x < coverage.width(); ++x) {
            if (covered[x] == 0) {
                continue;
            }
            const quint32 laid = byteMul(premultiplied, covered[x]);
            row[x] = laid + byteMul(row[x], qAlpha(~laid));
        }
    }
}
