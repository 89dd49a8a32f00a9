// The libFuzzer entry of one harness, chosen at compile time (TARNELLO_FUZZ_TARGET).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tarnello::fuzz::TARNELLO_FUZZ_TARGET(data, size);
}
