// The one random source of the program: a 32-bit linear congruential
// generator reseeded from the time of day before every candidate deal.
// Its exact sequence is part of the game: a given clock reading must always
// give the same deal, so never replace it by a library generator.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace quarvel {

// Seam for the time of day (UTC), so tests and the simulator can fix it.
class IHorloge {
public:
    virtual ~IHorloge() = default;
    virtual std::int64_t MillisecondesDepuisMinuitUTC() = 0;
    // The local date and time "2025-03-14T21:05", for what the game dates
    // (the deals of its history). It is no reading of the time of day: the
    // draws never see it.
    virtual std::string DateLocale() = 0;
};

// The real clock, used by the program.
class HorlogeSysteme final : public IHorloge {
public:
    std::int64_t MillisecondesDepuisMinuitUTC() override;
    std::string DateLocale() override;
};

// A clock that starts at a given reading and steps on each reading,
// wrapping at midnight as the time of day does.
class HorlogePasAPas final : public IHorloge {
public:
    explicit HorlogePasAPas(std::int64_t depart, std::int64_t pas = 1) : ms_(depart), pas_(pas) {}
    std::int64_t MillisecondesDepuisMinuitUTC() override {
        const std::int64_t lu = ms_;
        ms_ = (ms_ + pas_) % kJour;
        return lu;
    }
    // The first day of 2000 at the hour and minute of the next reading.
    std::string DateLocale() override;
    static constexpr std::int64_t kJour = 86'400'000;

private:
    std::int64_t ms_;
    std::int64_t pas_;
};

struct THasard {
    std::uint32_t graine = 0;

    // 0..n-1: the upper half of graine * n after one step of the generator.
    std::int32_t Hasard(std::int32_t n) {
        graine = graine * 134775813u + 1u;
        return static_cast<std::int32_t>((static_cast<std::uint64_t>(graine) * static_cast<std::uint32_t>(n)) >> 32);
    }
    std::int32_t HasardDe(std::int32_t n) { return Hasard(n) + 1; }
    // The same two numbers as HasardDe(n) twice in a row. Both states are
    // computed from the current one (a second step is graine * a^2 + a + 1),
    // so the two draws do not wait on each other: the shuffle's chain of
    // multiplications is half as long.
    void HasardDeDeux(std::int32_t n, std::int32_t& premier, std::int32_t& second) {
        constexpr std::uint32_t a = 134775813u;
        const std::uint32_t g1 = graine * a + 1u;
        const std::uint32_t g2 = graine * (a * a) + (a + 1u);
        graine = g2;
        const auto m = static_cast<std::uint32_t>(n);
        premier = static_cast<std::int32_t>((static_cast<std::uint64_t>(g1) * m) >> 32) + 1;
        second = static_cast<std::int32_t>((static_cast<std::uint64_t>(g2) * m) >> 32) + 1;
    }
    // The one draw that seeds a search of its own (Expert's samples): the
    // search then draws from its seed, never from this source.
    std::uint32_t TirerGraine() {
        return static_cast<std::uint32_t>(HasardDe(std::numeric_limits<std::int32_t>::max()));
    }
    void InitialiserHasard(IHorloge& horloge) {
        graine = static_cast<std::uint32_t>(horloge.MillisecondesDepuisMinuitUTC());
    }
};

}  // namespace quarvel
