// In the tests a build fault throws instead of stopping the program, so that
// a test can check that a fault is raised and what it says. Every test program
// links the handler that does it (BuildFault.cpp).
#pragma once

#include <stdexcept>

namespace hf::test {

class BuildFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hf::test
