// Short names for the fixed-width integers, and the two forms in which raw bytes are passed around.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using u8 = std::uint8_t;
using i8 = std::int8_t;
using u16 = std::uint16_t;
using i16 = std::int16_t;
using u32 = std::uint32_t;
using i32 = std::int32_t;
using u64 = std::uint64_t;
using i64 = std::int64_t;

using Bytes = std::vector<u8>;
using Bytesicht = std::span<const u8>;

inline Bytesicht als_bytes(std::string_view text) {
    return {reinterpret_cast<const u8*>(text.data()), text.size()};
}

inline std::string_view als_text(Bytesicht bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
