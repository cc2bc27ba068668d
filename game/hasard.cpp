/*
 * Reads the system clock for the seeding time of day and for date texts, and gives the stepping
 * clock its own date text.
 */
#include "game/hasard.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace quarvel {

std::int64_t HorlogeSysteme::MillisecondesDepuisMinuitUTC() {
    using namespace std::chrono;
    const auto maintenant = time_point_cast<milliseconds>(system_clock::now());
    const auto jour = floor<days>(maintenant);
    return (maintenant - jour).count();
}

std::string HorlogeSysteme::DateLocale() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    char texte[32] = "2000-01-01T00:00";
    // If the conversion fails, the preset text is returned.
    if (localtime_r(&t, &local)) std::strftime(texte, sizeof texte, "%Y-%m-%dT%H:%M", &local);
    return texte;
}

std::string HorlogePasAPas::DateLocale() {
    char texte[32];
    // Reads ms_ without stepping it, so dating a deal leaves later seeds unchanged; 75900000 gives
    // 21:05.
    std::snprintf(texte, sizeof texte, "2000-01-01T%02d:%02d", static_cast<int>(ms_ / 3'600'000),
                  static_cast<int>(ms_ / 60'000 % 60));
    return texte;
}

}  // namespace quarvel
