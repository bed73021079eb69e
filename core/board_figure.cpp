// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_figure.h"

#include "board_colours.h"
#include "board_size.h"
#include "svg_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// The middle of a pixel's square.
std::string middle(std::int32_t pixel)
{
    // The half is added as text, so no rounding or locale touches it: column 16 gives 16.5.
    return std::to_string(pixel) + ".5";
}

std::string colourText(std::uint32_t rgb)
{
    // Room for the hash sign, six digits and the terminating null; the mask below keeps a larger
    // value from needing more digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
    return text;
}

std::string strokeStyle(const Stroke& stroke)
{
    // Square caps carry a line half its pen's width past both ends, so that the end pixels are
    // covered whole: with a pen of 1, a line from 2.5 to 5.5 fills columns 2 to 5. A line of no
    // length still shows, as a square.
    return " stroke=\"" + colourText(stroke.colour) + "\" stroke-width=\"" +
           std::to_string(stroke.penWidth) + "\" stroke-linecap=\"square\"";
}

void appendLine(std::string& svg, const Stroke& line)
{
    svg += "  <line x1=\"" + middle(line.from.x) + "\" y1=\"" + middle(line.from.y) + "\" x2=\"" +
           middle(line.to.x) + "\" y2=\"" + middle(line.to.y) + "\"" + strokeStyle(line) + "/>\n";
}

// The board draws a rectangle's border on the columns left and right - 1 and the rows top and
// bottom - 1 of its ordered corners.
void appendRectangle(std::string& svg, const Stroke& rectangle)
{
    // Corners may come in either order. With x at 10 and 20, left is 10 and right is 19, so the
    // border runs from 10.5 to 19.5 with a width of 9. The corners must differ along both axes,
    // since equal columns would make the width -1.
    const std::int32_t left = std::min(rectangle.from.x, rectangle.to.x);
    const std::int32_t right = std::max(rectangle.from.x, rectangle.to.x) - 1;
    const std::int32_t top = std::min(rectangle.from.y, rectangle.to.y);
    const std::int32_t bottom = std::max(rectangle.from.y, rectangle.to.y) - 1;
    svg += "  <rect x=\"" + middle(left) + "\" y=\"" + middle(top) + "\" width=\"" +
           std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) +
           "\" fill=\"" + (rectangle.filled ? colourText(boardBackgroundColour) : "none") + "\"" +
           strokeStyle(rectangle) + "/>\n";
}

std::string number(double value)
{
    char text[32];
    // to_chars writes no terminating null, so the string is built from the range between the
    // buffer's start and the returned end. It uses a dot in every locale, as SVG needs: 1.5 gives
    // 1.50.
    return {text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr};
}

std::string point(double x, double y)
{
    return number(x) + "," + number(y);
}

void appendArrow(std::string& svg, const NoteArrow& arrow)
{
    const ArrowHead head = arrowHead(arrow);
    const std::string colour = colourText(arrow.colour);
    // The shaft stops at the head's base, not its tip, so that its round cap stays behind the
    // point. The base already counts from pixel centres, hence number and not middle.
    svg += "  <line x1=\"" + middle(arrow.from.x) + "\" y1=\"" + middle(arrow.from.y) + "\" x2=\"" +
           number(head.baseX) + "\" y2=\"" + number(head.baseY) + "\" stroke=\"" + colour +
           "\" stroke-width=\"" + number(noteLineWidth) + "\" stroke-linecap=\"round\"/>\n";
    svg += "  <polygon points=\"" + point(head.tipX, head.tipY) + " " +
           point(head.leftX, head.leftY) + " " + point(head.rightX, head.rightY) + "\" fill=\"" +
           colour + "\"/>\n";
}

void appendFlatRectangle(std::string& svg, const NoteLine& line)
{
    // The round cap matters where the rectangle is a single point: a line of no length then still
    // shows, as a dot as wide as the line.
    svg += "  <line x1=\"" + middle(line.from.x) + "\" y1=\"" + middle(line.from.y) + "\" x2=\"" +
           middle(line.to.x) + "\" y2=\"" + middle(line.to.y) + "\" stroke=\"" +
           colourText(line.colour) + "\" stroke-width=\"" + number(noteLineWidth) +
           "\" stroke-linecap=\"round\"/>\n";
}

// The family the names were measured in, so that a renderer that has it sets them as the board
// does, and any sans-serif font where it has not.
std::string fontFamilies(const std::string& family)
{
    std::string quoted = "'";
    for (const char c : family) {
        // The family stands in a single-quoted CSS string, where a quote would end the name early
        // and a backslash would start an escape.
        if (c == '\'' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "', sans-serif";
}

void appendLabel(std::string& svg, const NoteLabel& label, const BoardNotes& notes)
{
    // The family is escaped twice, in this order: as a CSS string by fontFamilies, then as XML for
    // the attribute that holds it. SVG takes y as the text's baseline, so the box's top is not
    // used here.
    svg += "  <text x=\"" + std::to_string(label.box.left) + "\" y=\"" +
           std::to_string(label.baseline) + "\" fill=\"" + colourText(label.colour) +
           "\" font-family=\"" + escapedForSvg(fontFamilies(notes.fontFamily)) + "\" font-size=\"" +
           std::to_string(notes.pixelSize) + "\">" + escapedForSvg(label.text) + "</text>\n";
}

} // namespace

std::string figureSvg(const BoardFigure& figure, const BoardNotes& notes,
                      const FigureCaption& caption)
{
    const std::string width = std::to_string(boardWidth);
    const std::string height = std::to_string(boardHeight);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\">\n  <title>" + escapedForSvg(caption.title) + "</title><desc>" +
                      escapedForSvg(caption.description) + "</desc>\n  <rect width=\"" + width +
                      "\" height=\"" + height + "\" fill=\"" + colourText(boardBackgroundColour) +
                      "\"/>\n";
    // SVG paints later elements over earlier ones, so the strokes must keep their drawing order: a
    // filled rectangle hides whatever was drawn before it inside its border.
    for (const Stroke& stroke : figure) {
        if (stroke.kind == Stroke::Kind::Line) {
            appendLine(svg, stroke);
        } else {
            appendRectangle(svg, stroke);
        }
    }
    // The notes follow the whole figure for the same reason, labels last so that no arrow or line
    // crosses their letters.
    for (const NoteLine& line : notes.flatRectangles) {
        appendFlatRectangle(svg, line);
    }
    for (const NoteArrow& arrow : notes.arrows) {
        appendArrow(svg, arrow);
    }
    for (const NoteLabel& label : notes.labels) {
        appendLabel(svg, label, notes);
    }
    svg += "</svg>\n";
    return svg;
}
