/*
 * Defines a plain struct whose id starts at 0.
 */
#pragma once

struct TFixtureRoom {
    int Id = 0;
};
