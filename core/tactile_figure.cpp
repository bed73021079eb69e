// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tactile_figure.h"

#include "board_size.h"
#include "svg_text.h"
#include "translation.h"

#include <algorithm>

namespace {

// Turns the parts of a figure into SVG text by appending one element after another to a single
// string. The public function writes the header, title and white background, then hands each part,
// by its place in the list, to the helper for a rectangle, a segment or an end. SVG paints later
// elements over earlier ones, so the order of those calls is also the stacking order. Coordinates
// go out in board units, and the viewBox scales them to the printed size.
constexpr int lineWidth = 4;
constexpr int dotRadius = 6;
constexpr int namePixels = 24;

// Escapes both texts itself, so callers pass them raw; an empty description leaves out its element
// altogether.
std::string titled(const std::string& title, const std::string& description = {})
{
    std::string text = "<title>" + escapedForSvg(title) + "</title>";
    if (!description.empty()) {
        text += "<desc>" + escapedForSvg(description) + "</desc>";
    }
    return text;
}

// `dashes` is pasted in unescaped straight after the closing quote of the attribute before it, so
// it must be empty or a whole attribute starting with a space.
void appendSegment(std::string& svg, const FigurePart& segment, const char* dashes)
{
    svg += "  <line x1=\"" + std::to_string(segment.from.x) + "\" y1=\"" +
           std::to_string(segment.from.y) + "\" x2=\"" + std::to_string(segment.to.x) + "\" y2=\"" +
           std::to_string(segment.to.y) + "\" stroke=\"#000000\" stroke-width=\"" +
           std::to_string(lineWidth) + "\" stroke-linecap=\"round\"" + dashes + ">" +
           titled(segment.name) + "</line>\n";
}

void appendRectangle(std::string& svg, const FigurePart& rectangle)
{
    // The corners may come in any order, but SVG allows no negative width or height: from (300,
    // 50) to (100, 200) gives x 100, y 50, width 200 and height 150.
    const std::int32_t left = std::min(rectangle.from.x, rectangle.to.x);
    const std::int32_t top = std::min(rectangle.from.y, rectangle.to.y);
    svg += "  <rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
           std::to_string(std::max(rectangle.from.x, rectangle.to.x) - left) + "\" height=\"" +
           std::to_string(std::max(rectangle.from.y, rectangle.to.y) - top) +
           "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2\" stroke-dasharray=\"2 6\">" +
           titled(rectangle.name) + "</rect>\n";
}

// A dot at the end and its name beside it, kept on the board.
void appendEnd(std::string& svg, const FigurePart& end)
{
    // The printed name stops at the first comma, while the titles keep the whole; with no comma,
    // find gives npos and substr takes everything.
    const std::string name = end.name.substr(0, end.name.find(','));
    svg += "  <circle cx=\"" + std::to_string(end.from.x) + "\" cy=\"" +
           std::to_string(end.from.y) + "\" r=\"" + std::to_string(dotRadius) +
           "\" fill=\"#000000\">" + titled(end.name) + "</circle>\n";
    // The name starts 9 to the right of the dot's centre, its radius of 6 and a gap of 3, so an
    // end at x 100 has its name at 109. Near the right edge it is pulled back to leave 48 for the
    // letters.
    const int x = std::clamp(end.from.x + dotRadius + 3, 0, boardWidth - 2 * namePixels);
    // SVG places text by its baseline, so y is at least one letter height, or the tops would be
    // cut off at the board's upper edge.
    const int y = std::clamp(end.from.y + namePixels, namePixels, boardHeight - 2);
    svg += "  <text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" fill=\"#000000\" font-family=\"sans-serif\" font-weight=\"bold\" font-size=\"" +
           std::to_string(namePixels) + "\">" + titled(end.name) + escapedForSvg(name) +
           "</text>\n";
}

} // namespace

std::string tactileFigureSvg(const FigureInWords& figure)
{
    // Indexes 0 to 5 are read below without a further check, so a figure with fewer than six parts
    // is drawn as an empty board.
    const bool pairShown = figure.parts.size() >= 6;
    const std::string width = std::to_string(boardWidth);
    const std::string height = std::to_string(boardHeight);
    // 19 cm across, as fits a sheet of A4 with its margins.
    const std::string heightInMm = std::to_string(190 * boardHeight / boardWidth);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"190mm\" height=\"" +
                      heightInMm + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n  " +
                      //: The title of a figure saved for a swell-paper printer.
                      titled(translate("TactileFigure", "Vantrel figure for tactile printing"),
                             pairShown ? figure.description
                                       //: The description of a saved figure with no pair.
                                       : translate("TactileFigure", "An empty board.")) +
                      "\n  <rect width=\"" + width + "\" height=\"" + height +
                      "\" fill=\"#ffffff\"/>\n";
    if (pairShown) {
        // The parts in their order: four ends, two segments, then the rectangles where drawn.
        for (std::size_t index = 6; index < figure.parts.size(); ++index) {
            // Rectangles go in first so that the segments and dots are painted over their
            // outlines.
            appendRectangle(svg, figure.parts[index]);
        }
        appendSegment(svg, figure.parts[4], "");
        appendSegment(svg, figure.parts[5], " stroke-dasharray=\"14 10\"");
        for (std::size_t index = 0; index < 4; ++index) {
            appendEnd(svg, figure.parts[index]);
        }
    }
    svg += "</svg>\n";
    return svg;
}
