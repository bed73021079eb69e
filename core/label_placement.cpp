// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "label_placement.h"

#include "board_size.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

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
// The boxes tried lie on every second pixel: a box a pixel beside one tried covers nearly what it
// covers, and the search through half as many boxes each way takes a sixteenth of the time.
constexpr int boxPitch = 2;
// Enough to find room among four labels in nearly every crowded figure that leaves it, and a
// small part of a frame at 60 Hz where none does.
constexpr int searchSteps = 300000;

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

// The choices by rank, those of one rank in the order they were found: a counting sort, as the
// ranks are few and small.
std::vector<Choice> bestFirst(const std::vector<Choice>& choices)
{
    int highest = 0;
    for (const Choice& choice : choices) {
        highest = std::max(highest, choice.rank);
    }
    std::vector<std::size_t> firstOfRank(std::size_t(highest) + 2, 0);
    for (const Choice& choice : choices) {
        ++firstOfRank[std::size_t(choice.rank) + 1];
    }
    std::partial_sum(firstOfRank.begin(), firstOfRank.end(), firstOfRank.begin());
    std::vector<Choice> sorted(choices.size());
    for (const Choice& choice : choices) {
        sorted[firstOfRank[std::size_t(choice.rank)]++] = choice;
    }
    return sorted;
}

// Every box inside the frame beside the anchor, best first. Boxes that lie over each other all
// stay: which of them leaves room for the other labels only the search can tell.
std::vector<Choice> choicesFor(const LabelRequest& label, const std::vector<Point>& dots,
                               const std::vector<BoardLine>& lines)
{
    std::vector<Choice> choices;
    const Point anchor = label.anchor;
    for (int top = anchor.y - farthest - label.height; top <= anchor.y + farthest + 1;
         top += boxPitch) {
        for (int left = anchor.x - farthest - label.width; left <= anchor.x + farthest + 1;
             left += boxPitch) {
            const PixelBox box{left, top, label.width, label.height};
            const int gap = gapTo(box, anchor);
            if (gap < nearest || gap > farthest || !insideTheFrame(box)) {
                continue;
            }
            // Above reads better than below, as on a map.
            const bool below = 2 * top + label.height > 2 * anchor.y + 1;
            const int covered = coveredByBox(box, dots, lines);
            choices.push_back({box, covered, (covered * 32 + gap) * 2 + (below ? 1 : 0)});
        }
    }
    if (choices.empty()) {
        // Too large for any place beside its anchor: against the frame's top left corner.
        choices.push_back({{frameMargin, frameMargin, label.width, label.height}, 0, 0});
    }
    return bestFirst(choices);
}

// A branch and bound search through the choices of boxes, label by label, for the boxes that
// cover the fewest lines, dots and other boxes, the better ranked first where two cover as few.
// Each box chosen makes the boxes of the labels still to choose that it meets cost one more, and
// the least that each of those labels must still cover, added to what is covered so far, tells
// when a branch can do no better than the best found: then it is dropped, and a box that leaves
// some label nothing good enough is not tried at all.
class Search
{
public:
    Search(const std::vector<LabelRequest>& labels, const std::vector<Point>& dots,
           const std::vector<BoardLine>& lines)
        : options(labels.size()), open(labels.size() + 1, std::vector<Open>(labels.size())),
          placed(labels.size()), chosen(labels.size())
    {
        for (std::size_t label = 0; label < labels.size(); ++label) {
            options[label] = choicesFor(labels[label], dots, lines);
            for (std::size_t index = 0; index < options[label].size(); ++index) {
                open[0][label].push_back({index, options[label][index].covered});
            }
            least += options[label].front().covered;
        }
    }

    std::vector<PixelBox> run()
    {
        choose(0, 0);
        return best;
    }

private:
    // A box still open to a label, and what it costs with the boxes chosen so far.
    struct Candidate
    {
        std::size_t option;
        int cost;
    };
    using Open = std::vector<Candidate>;

    static int leastCost(const Open& candidates)
    {
        int lowest = std::numeric_limits<int>::max();
        for (const Candidate& candidate : candidates) {
            lowest = std::min(lowest, candidate.cost);
        }
        return lowest;
    }

    // Chooses a box for one more label: the one with the fewest boxes still open, which fails
    // soonest where the others leave it no room.
    void choose(std::size_t depth, int covered)
    {
        const std::size_t count = options.size();
        if (depth == count) {
            bestCovered = covered;
            best = chosen;
            return;
        }
        const std::vector<Open>& here = open[depth];
        std::size_t label = count;
        int stillToCover = 0;
        for (std::size_t other = 0; other < count; ++other) {
            if (placed[other]) {
                continue;
            }
            stillToCover += leastCost(here[other]);
            if (label == count || here[other].size() < here[label].size()) {
                label = other;
            }
        }
        stillToCover -= leastCost(here[label]);
        placed[label] = true;
        for (const Candidate& candidate : here[label]) {
            ++steps;
            const Choice& option = options[label][candidate.option];
            if (covered + option.covered + stillToCover >= bestCovered) {
                break; // the options go by what they cover alone: so would every one after it
            }
            const int coveredWith = covered + candidate.cost;
            if (coveredWith + stillToCover >= bestCovered ||
                !narrowAfter(depth, option.box, coveredWith + stillToCover)) {
                continue;
            }
            chosen[label] = option.box;
            choose(depth + 1, coveredWith);
            if (bestCovered == least || steps > searchSteps) {
                break;
            }
        }
        placed[label] = false;
    }

    // What stays open to each label still to place once the box is chosen: false where one is
    // left nothing that could still beat the best found. Bound is the least the whole layout can
    // cover before the box is counted against the others.
    bool narrowAfter(std::size_t depth, const PixelBox& box, int bound)
    {
        for (std::size_t later = 0; later < options.size(); ++later) {
            if (placed[later]) {
                continue;
            }
            const Open& before = open[depth][later];
            Open& narrowed = open[depth + 1][later];
            narrowed.clear();
            const int others = bound - leastCost(before);
            for (const Candidate& candidate : before) {
                ++steps;
                const int cost = candidate.cost +
                                 boxesMeet(options[later][candidate.option].box, box, boxMargin);
                if (others + cost < bestCovered) {
                    narrowed.push_back({candidate.option, cost});
                }
            }
            if (narrowed.empty() || steps > searchSteps) {
                return false;
            }
        }
        return true;
    }

    std::vector<std::vector<Choice>> options;
    std::vector<std::vector<Open>> open; // at each depth of the search, for each later label
    std::vector<bool> placed;
    std::vector<PixelBox> chosen;
    std::vector<PixelBox> best;
    int least = 0; // what the labels cover at the least, each alone in its best box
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
