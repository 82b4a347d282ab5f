// The one random source of the exercises: SplitMix64, written here so that a seed gives the same
// series on every machine, compiler and standard library (the standard's distributions are not
// the same everywhere). Every draw goes through Below, which has no modulo bias.
#pragma once

#include <cstdint>

namespace armilo {

class SeriesRandom {
  public:
    explicit constexpr SeriesRandom(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number from 0 to bound - 1, each as likely; 0 for a bound of 0.
    constexpr std::uint64_t below(std::uint64_t bound) {
        if (bound == 0) return 0;
        // 2^64 mod bound: draws under it are thrown back, so every remainder has as many.
        const std::uint64_t rejected = (0 - bound) % bound;
        for (;;) {
            const std::uint64_t x = next();
            if (x >= rejected) return x % bound;
        }
    }

  private:
    std::uint64_t state_;
};

}  // namespace armilo
