/*
 * Supplies the real time of day that seeds the shuffle.
 */
#include "game/hasard.h"

#include <chrono>

namespace quarvel {

std::int64_t HorlogeSysteme::MillisecondesDepuisMinuitUTC() {
    using namespace std::chrono;
    const auto maintenant = time_point_cast<milliseconds>(system_clock::now());
    // Flooring to whole days leaves 0..86399999.
    const auto jour = floor<days>(maintenant);
    return (maintenant - jour).count();
}

}  // namespace quarvel
