// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference_meeting.h"

#include <algorithm>

namespace {

__extension__ typedef __int128 Exact;

struct Vector
{
    Exact x;
    Exact y;
};

Vector from(Point a, Point b)
{
    return {Exact{b.x} - a.x, Exact{b.y} - a.y};
}

Exact cross(Vector a, Vector b)
{
    return a.x * b.y - a.y * b.x;
}

Exact dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y;
}

bool isZero(Vector v)
{
    return v.x == 0 && v.y == 0;
}

// Whether p lies on the segment from a to b (a may equal b).
bool onSegment(Point p, Point a, Point b)
{
    const Vector ab = from(a, b);
    const Vector ap = from(a, p);
    if (isZero(ab)) {
        return p == a;
    }
    return cross(ab, ap) == 0 && dot(ab, ap) >= 0 && dot(ab, ap) <= dot(ab, ab);
}

// A segment of length 0 at p against the segment a-b.
ReferenceMeeting pointAgainst(Point p, Point a, Point b, bool pointIsFirst)
{
    ReferenceMeeting meeting;
    meeting.sameLine = cross(from(a, b), from(a, p)) == 0;
    if (onSegment(p, a, b)) {
        meeting.shared = ReferenceMeeting::OnePoint;
        const bool atAnEnd = p == a || p == b;
        meeting.endOfFirst = pointIsFirst || atAnEnd;
        meeting.endOfSecond = !pointIsFirst || atAnEnd;
    }
    return meeting;
}

} // namespace

ReferenceMeeting referenceMeeting(const SegmentPair& pair)
{
    const Vector r = from(pair.p1, pair.p2);
    const Vector s = from(pair.p3, pair.p4);
    const Vector q = from(pair.p1, pair.p3);
    if (isZero(r)) {
        return pointAgainst(pair.p1, pair.p3, pair.p4, true);
    }
    if (isZero(s)) {
        return pointAgainst(pair.p3, pair.p1, pair.p2, false);
    }
    ReferenceMeeting meeting;
    const Exact denominator = cross(r, s);
    if (denominator != 0) {
        // t = (q x s) / (r x s), u = (q x r) / (r x s), each within 0..1 for a shared point.
        Exact t = cross(q, s);
        Exact u = cross(q, r);
        Exact d = denominator;
        if (d < 0) {
            t = -t;
            u = -u;
            d = -d;
        }
        if (t >= 0 && t <= d && u >= 0 && u <= d) {
            meeting.shared = ReferenceMeeting::OnePoint;
            meeting.endOfFirst = t == 0 || t == d;
            meeting.endOfSecond = u == 0 || u == d;
        }
        return meeting;
    }
    if (cross(q, r) != 0) {
        meeting.parallelLines = true;
        return meeting;
    }
    meeting.sameLine = true;
    // Along the first segment, scaled by r . r: it runs from 0 to rr, the second from a to b.
    const Exact rr = dot(r, r);
    const Exact a = dot(q, r);
    const Exact b = dot(from(pair.p1, pair.p4), r);
    const Exact low = std::max<Exact>(0, std::min(a, b));
    const Exact high = std::min(rr, std::max(a, b));
    if (high > low) {
        meeting.shared = ReferenceMeeting::ManyPoints;
    } else if (high == low) {
        meeting.shared = ReferenceMeeting::OnePoint;
        meeting.endOfFirst = low == 0 || low == rr;
        meeting.endOfSecond = low == a || low == b;
    }
    return meeting;
}
