#pragma once
// The room's four notices: index 0 the room notice (it may end in "{style}"
// and CSS text), 1 to 3 further notices. Each is a zero-terminated,
// zero-padded array of 501 bytes: 2004 bytes on the wire.

#include <array>
#include <cstddef>
#include <string>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

struct TRoomNotices {
    static constexpr std::size_t Count = 4;
    static constexpr std::size_t TextSize = 501;
    static constexpr std::size_t Size = Count * TextSize;

    std::array<std::string, Count> Notices;

    static TRoomNotices Read(corvane::ByteReader& r);
    // Each text is cut at a character boundary to fit with its terminator.
    void Write(corvane::ByteWriter& w) const;

    friend bool operator==(const TRoomNotices&, const TRoomNotices&) = default;
};
