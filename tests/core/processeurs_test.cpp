// How many threads Expert gets: the CPUs of the process's affinity, capped
// by its control group's CPU quota, read from the files the kernel shows.
#include <gtest/gtest.h>
#include <sched.h>

#include <array>
#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "ai/processeurs.h"

using namespace quarvel;

namespace {

// A file tree of a few group files; every other path cannot be read.
TLecteurFichier Fichiers(std::map<std::string, std::string> fichiers) {
    return [fichiers = std::move(fichiers)](const std::string& chemin) -> std::optional<std::string> {
        const auto it = fichiers.find(chemin);
        if (it == fichiers.end()) return std::nullopt;
        return it->second;
    };
}

struct TCasQuota {
    long long quota, periode;
    std::optional<int> processeurs;
};

TEST(ProcesseursDuQuota, ArrondiAuProcesseurSuperieur) {
    const TCasQuota cas[] = {
        {-1, 100000, std::nullopt},  // no quota
        {0, 100000, std::nullopt},  {100000, 0, std::nullopt}, {100000, 100000, 1},   {50000, 100000, 1},
        {150000, 100000, 2},        {200000, 100000, 2},       {1600000, 100000, 16},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ProcesseursDuQuota(c.quota, c.periode), c.processeurs) << c.quota << " / " << c.periode;
}

struct TCasGroupe {
    const char* nom;
    std::map<std::string, std::string> fichiers;
    std::optional<int> processeurs;
};

TEST(ProcesseursDuGroupe, LeQuotaLePlusSerreDuGroupeEtDeSesParents) {
    const TCasGroupe cas[] = {
        {"sans_fichiers", {}, std::nullopt},
        {"v2_sans_quota", {{"/proc/self/cgroup", "0::/\n"}, {"/sys/fs/cgroup/cpu.max", "max 100000\n"}}, std::nullopt},
        {"v2_racine", {{"/proc/self/cgroup", "0::/\n"}, {"/sys/fs/cgroup/cpu.max", "200000 100000\n"}}, 2},
        {"v2_parent",
         {{"/proc/self/cgroup", "0::/a/b\n"},
          {"/sys/fs/cgroup/a/b/cpu.max", "max 100000\n"},
          {"/sys/fs/cgroup/a/cpu.max", "300000 100000\n"}},
         3},
        {"v2_le_plus_serre",
         {{"/proc/self/cgroup", "0::/a/b\n"},
          {"/sys/fs/cgroup/a/b/cpu.max", "100000 100000\n"},
          {"/sys/fs/cgroup/a/cpu.max", "300000 100000\n"}},
         1},
        {"v2_illisible", {{"/proc/self/cgroup", "0::/\n"}, {"/sys/fs/cgroup/cpu.max", "beaucoup\n"}}, std::nullopt},
        {"v1",
         {{"/proc/self/cgroup", "5:memory:/x\n4:cpu,cpuacct:/docker/x\n0::/\n"},
          {"/sys/fs/cgroup/cpu/docker/x/cpu.cfs_quota_us", "250000\n"},
          {"/sys/fs/cgroup/cpu/docker/x/cpu.cfs_period_us", "100000\n"}},
         3},
        {"v1_sans_quota",
         {{"/proc/self/cgroup", "1:cpu:/\n"},
          {"/sys/fs/cgroup/cpu/cpu.cfs_quota_us", "-1\n"},
          {"/sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n"}},
         std::nullopt},
        // cpuacct counts time, it sets no quota.
        {"v1_cpuacct_seul",
         {{"/proc/self/cgroup", "2:cpuacct:/\n"},
          {"/sys/fs/cgroup/cpu/cpu.cfs_quota_us", "100000\n"},
          {"/sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n"}},
         std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(ProcesseursDuGroupe(Fichiers(c.fichiers)), c.processeurs) << c.nom;
}

// The CPUs of this process, in order.
std::vector<int> ProcesseursPermis() {
    cpu_set_t permis;
    CPU_ZERO(&permis);
    std::vector<int> v;
    if (sched_getaffinity(0, sizeof permis, &permis) != 0) return v;
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &permis)) v.push_back(i);
    return v;
}

// What a thread bound to the first n CPUs of the process counts.
int CompteSur(int n, const TLecteurFichier& lire) {
    int compte = 0;
    std::thread t([&] {
        const auto permis = ProcesseursPermis();
        cpu_set_t lie;
        CPU_ZERO(&lie);
        for (int i = 0; i < n; ++i) CPU_SET(permis[static_cast<std::size_t>(i)], &lie);
        if (sched_setaffinity(0, sizeof lie, &lie) != 0) return;
        compte = ProcesseursDisponibles(lire);
    });
    t.join();
    return compte;
}

TEST(ProcesseursDisponibles, SuiventLAffiniteEtLeQuota) {
    const int permis = static_cast<int>(ProcesseursPermis().size());
    ASSERT_GE(permis, 1);
    const auto sansQuota = Fichiers({});
    EXPECT_EQ(ProcesseursDisponibles(sansQuota), permis);
    EXPECT_EQ(CompteSur(1, sansQuota), 1);
    const auto unProcesseur = Fichiers({{"/proc/self/cgroup", "0::/\n"}, {"/sys/fs/cgroup/cpu.max", "100000 100000"}});
    EXPECT_EQ(ProcesseursDisponibles(unProcesseur), 1);
    if (permis < 2) GTEST_SKIP() << "one CPU only";
    EXPECT_EQ(CompteSur(2, sansQuota), 2);
    EXPECT_EQ(CompteSur(2, unProcesseur), 1);
    // A quota above the affinity leaves the affinity.
    EXPECT_EQ(CompteSur(2, Fichiers({{"/proc/self/cgroup", "0::/\n"}, {"/sys/fs/cgroup/cpu.max", "800000 100000"}})),
              2);
}

// The threads kept waiting serve every caller at once: each share of each
// call runs once, and is done when its call returns, however many calls
// overlap and however many threads each asks for.
TEST(SurLesFils, ChaquePartUneFoisAvantLeRetour) {
    constexpr int APPELANTS = 3, APPELS = 200, PARTS = 7;
    std::atomic<int> fautes{0};
    const auto appeler = [&](int appelant) {
        for (int a = 0; a < APPELS; ++a) {
            const int fils = 1 + (a + appelant) % PARTS;
            std::array<std::atomic<int>, PARTS> faites{};
            SurLesFils(fils, [&](int part) {
                if (part < 0 || part >= fils) ++fautes;
                else faites[static_cast<std::size_t>(part)].fetch_add(1);
            });
            for (int p = 0; p < PARTS; ++p)
                if (faites[static_cast<std::size_t>(p)].load() != (p < fils ? 1 : 0)) ++fautes;
        }
    };
    std::vector<std::thread> appelants;
    for (int c = 0; c < APPELANTS; ++c) appelants.emplace_back(appeler, c);
    for (auto& t : appelants) t.join();
    EXPECT_EQ(fautes.load(), 0);
}

// Indices handed out to threads that ask at once: each of [debut, fin) once.
TEST(TPartage, ChaqueIndiceUneFois) {
    constexpr int DEBUT = 5, FIN = 5000;
    TPartage partage(DEBUT, FIN);
    std::array<std::atomic<int>, FIN> pris{};
    SurLesFils(4, [&](int) {
        for (int i = partage.Prendre(); i >= 0; i = partage.Prendre()) pris[static_cast<std::size_t>(i)].fetch_add(1);
    });
    for (int i = 0; i < FIN; ++i) EXPECT_EQ(pris[static_cast<std::size_t>(i)].load(), i >= DEBUT ? 1 : 0) << i;
    EXPECT_EQ(partage.Prendre(), -1);
}

}  // namespace
