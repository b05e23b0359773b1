#pragma once

// Scene time in ticks: 4800 ticks a second, 160 ticks a frame (30 frames a second).
using DzTime = int;

constexpr DzTime DZ_TICKS_PER_SECOND = 4800;
constexpr DzTime DZ_DEFAULT_TIME_STEP = 160;
