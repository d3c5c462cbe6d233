#pragma once
// An interface only: its target is an interface library.

class IFixtureSocket {
public:
    virtual ~IFixtureSocket() = default;
};
