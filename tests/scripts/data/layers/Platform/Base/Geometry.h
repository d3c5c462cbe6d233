/*
 * Defines a point with one coordinate, 0 unless set.
 */
#pragma once

struct TFixturePoint {
    int X = 0;
};
