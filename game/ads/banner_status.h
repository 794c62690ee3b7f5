#pragma once
#include <cstdint>

// The banner visibility the menus last asked for.
enum class BannerStatus : std::int32_t { Show = 0, Hide = 1 };
