// Vectors compared axis by axis within a tolerance, for every test suite.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <source_location>

#include "platform/math/Math.h"

namespace hf::test {

// Success when every axis is within `tolerance`; a failure shows both vectors.
inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
           << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// A failure reported at the caller's line unless Near.
inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f,
                       std::source_location caller = std::source_location::current()) {
    if (::testing::AssertionResult near = Near(actual, expected, tolerance); !near)
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << near.message();
}

}  // namespace hf::test
