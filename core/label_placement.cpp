// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "label_placement.h"

#include "board_size.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

// Clear space a box keeps from the board's frame, from dots and other boxes, and from lines,
// whose drawn pixels stray up to a pixel from the ideal line.
constexpr int frameMargin = 4;
constexpr int dotRadius = 1;
constexpr int boxMargin = 1;
constexpr int lineMargin = 2;

// How near to and how far from its anchor a box may lie: the pixels between the two.
constexpr int nearest = 3;
constexpr int farthest = 24;
// Enough to find room among four labels whenever the figure leaves it, however crowded.
constexpr int searchSteps = 200000;

bool overlaps(int first1, int last1, int first2, int last2)
{
    return first1 <= last2 && first2 <= last1;
}

bool boxesMeet(const PixelBox& a, const PixelBox& b, int margin)
{
    return overlaps(a.left - margin, a.left + a.width - 1 + margin, b.left, b.left + b.width - 1) &&
           overlaps(a.top - margin, a.top + a.height - 1 + margin, b.top, b.top + b.height - 1);
}

// Whether the line meets the box grown by the margin: Liang and Barsky's clipping of the line
// against the box's four sides.
bool lineMeetsBox(const BoardLine& line, const PixelBox& box, int margin)
{
    // Most lines lie well away from a box: their own bounds tell at once.
    if (!overlaps(std::min(line.from.x, line.to.x), std::max(line.from.x, line.to.x),
                  box.left - margin, box.left + box.width - 1 + margin) ||
        !overlaps(std::min(line.from.y, line.to.y), std::max(line.from.y, line.to.y),
                  box.top - margin, box.top + box.height - 1 + margin)) {
        return false;
    }
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    const std::array<double, 4> towards{-dx, dx, -dy, dy};
    const std::array<double, 4> room{
        double(line.from.x) - (box.left - margin),
        double(box.left + box.width - 1 + margin) - line.from.x,
        double(line.from.y) - (box.top - margin),
        double(box.top + box.height - 1 + margin) - line.from.y,
    };
    double enter = 0;
    double leave = 1;
    for (std::size_t side = 0; side < 4; ++side) {
        if (towards[side] == 0) {
            if (room[side] < 0) {
                return false;
            }
            continue;
        }
        const double t = room[side] / towards[side];
        if (towards[side] < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

bool insideTheFrame(const PixelBox& box)
{
    return box.left >= frameMargin && box.top >= frameMargin &&
           box.left + box.width <= boardWidth - frameMargin &&
           box.top + box.height <= boardHeight - frameMargin;
}

// The pixels between the anchor and the nearest pixel of the box, along the farther axis.
int gapTo(const PixelBox& box, Point anchor)
{
    const int dx = std::max({box.left - anchor.x, anchor.x - (box.left + box.width - 1), 0});
    const int dy = std::max({box.top - anchor.y, anchor.y - (box.top + box.height - 1), 0});
    return std::max(dx, dy) - 1;
}

int coveredByBox(const PixelBox& box, const std::vector<Point>& dots,
                 const std::vector<BoardLine>& lines)
{
    int covered = 0;
    for (const Point dot : dots) {
        covered += boxesMeet(
            box, {dot.x - dotRadius, dot.y - dotRadius, 2 * dotRadius + 1, 2 * dotRadius + 1},
            boxMargin);
    }
    for (const BoardLine& line : lines) {
        covered += lineMeetsBox(line, box, lineMargin);
    }
    return covered;
}

struct Choice
{
    PixelBox box;
    int covered = 0; // lines and dots
    int rank = 0;    // the lower the better: first by what it covers, then by its distance
};

// One of 16 sectors around the anchor, a quarter of a right angle each, where the box's centre
// lies: worked out from comparisons alone, tan(22.5 degrees) being about 0.414.
std::size_t sectorOf(const PixelBox& box, Point anchor)
{
    const int dx = 2 * box.left + box.width - 2 * anchor.x - 1;
    const int dy = 2 * box.top + box.height - 2 * anchor.y - 1;
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    const std::size_t octant = (dx < 0 ? 4 : 0) + (dy < 0 ? 2 : 0) + (ay > ax ? 1 : 0);
    const bool nearerTheDiagonal = ay > ax ? 1000 * ax > 414 * ay : 1000 * ay > 414 * ax;
    return 2 * octant + (nearerTheDiagonal ? 1 : 0);
}

// From the nearest to the farthest of five bands of distance.
std::size_t bandOf(int gap)
{
    return gap < 6 ? 0 : gap < 10 ? 1 : gap < 15 ? 2 : gap < 20 ? 3 : 4;
}

// The best box inside the frame in each part of the space around the anchor, by sector and
// distance, best first: boxes in one part mostly lie over each other and so fail together, so
// one for each part is enough.
std::vector<Choice> choicesFor(const LabelRequest& label, const std::vector<Point>& dots,
                               const std::vector<BoardLine>& lines)
{
    constexpr std::size_t sectors = 16;
    constexpr std::size_t bands = 5;
    std::array<std::optional<Choice>, sectors * bands> bestInPart;
    const Point anchor = label.anchor;
    for (int top = anchor.y - farthest - label.height; top <= anchor.y + farthest + 1; ++top) {
        for (int left = anchor.x - farthest - label.width; left <= anchor.x + farthest + 1;
             ++left) {
            const PixelBox box{left, top, label.width, label.height};
            const int gap = gapTo(box, anchor);
            if (gap < nearest || gap > farthest || !insideTheFrame(box)) {
                continue;
            }
            // Above reads better than below, as on a map.
            const bool below = 2 * top + label.height > 2 * anchor.y + 1;
            const int covered = coveredByBox(box, dots, lines);
            const int rank = (covered * 32 + gap) * 2 + (below ? 1 : 0);
            std::optional<Choice>& best = bestInPart[sectorOf(box, anchor) * bands + bandOf(gap)];
            if (!best || rank < best->rank) {
                best = Choice{box, covered, rank};
            }
        }
    }
    std::vector<Choice> choices;
    for (const std::optional<Choice>& best : bestInPart) {
        if (best) {
            choices.push_back(*best);
        }
    }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.rank < b.rank; });
    if (choices.empty()) {
        // Too large for any place beside its anchor: against the frame's top left corner.
        choices.push_back({{frameMargin, frameMargin, label.width, label.height}, 0, 0});
    }
    return choices;
}

// A search through the choices of boxes, label by label, that drops a choice as soon as it covers
// as much as the best found so far, and stops at the first that covers nothing.
class Search
{
public:
    Search(const std::vector<LabelRequest>& labels, const std::vector<Point>& dots,
           const std::vector<BoardLine>& lines)
    {
        options.reserve(labels.size());
        for (const LabelRequest& label : labels) {
            options.push_back(choicesFor(label, dots, lines));
        }
        chosen.resize(labels.size());
    }

    std::vector<PixelBox> run()
    {
        choose(0, 0);
        return best;
    }

private:
    void choose(std::size_t label, int covered)
    {
        if (covered >= bestCovered || ++steps > searchSteps) {
            return;
        }
        if (label == options.size()) {
            bestCovered = covered;
            best = chosen;
            return;
        }
        for (const Choice& option : options[label]) {
            if (covered + option.covered >= bestCovered) {
                return; // and so would every option after it
            }
            int more = option.covered;
            for (std::size_t earlier = 0; earlier < label; ++earlier) {
                more += boxesMeet(option.box, chosen[earlier], boxMargin);
            }
            chosen[label] = option.box;
            choose(label + 1, covered + more);
            if (bestCovered == 0) {
                return;
            }
        }
    }

    std::vector<std::vector<Choice>> options;
    std::vector<PixelBox> chosen;
    std::vector<PixelBox> best;
    int bestCovered = std::numeric_limits<int>::max();
    int steps = 0;
};

} // namespace

std::vector<PixelBox> placeLabels(const std::vector<LabelRequest>& labels,
                                  const std::vector<Point>& dots,
                                  const std::vector<BoardLine>& lines)
{
    return Search(labels, dots, lines).run();
}
