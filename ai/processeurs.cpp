#include "ai/processeurs.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace quarvel {

namespace {

std::optional<long long> Entier(const std::string& texte) {
    long long v = 0;
    const char* debut = texte.data();
    while (debut < texte.data() + texte.size() && *debut == ' ') ++debut;
    const auto r = std::from_chars(debut, texte.data() + texte.size(), v);
    if (r.ec != std::errc()) return std::nullopt;
    return v;
}

std::optional<std::string> LireFichier(const std::string& chemin) {
    std::FILE* f = std::fopen(chemin.c_str(), "r");
    if (!f) return std::nullopt;
    // Group files hold one short line; /proc/self/cgroup one line a hierarchy.
    std::string texte(16384, '\0');
    const std::size_t lu = std::fread(texte.data(), 1, texte.size(), f);
    std::fclose(f);
    texte.resize(lu);
    return texte;
}

// "/a/b" gives "/a/b", "/a", "/": a quota set on a parent binds its children.
std::vector<std::string> DossierEtParents(std::string chemin) {
    std::vector<std::string> v;
    while (!chemin.empty() && chemin.back() == '/') chemin.pop_back();
    while (!chemin.empty()) {
        v.push_back(chemin);
        chemin.erase(chemin.rfind('/'));
    }
    v.emplace_back("");
    return v;
}

// cgroup v2: "max 100000" or "150000 100000".
std::optional<int> QuotaV2(const std::string& texte) {
    std::istringstream in(texte);
    std::string quota, periode;
    if (!(in >> quota >> periode) || quota == "max") return std::nullopt;
    const auto q = Entier(quota), p = Entier(periode);
    return q && p ? ProcesseursDuQuota(*q, *p) : std::nullopt;
}

std::optional<int> PlusPetit(std::optional<int> a, std::optional<int> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

}  // namespace

std::optional<int> ProcesseursDuQuota(long long quota, long long periode) {
    if (quota <= 0 || periode <= 0) return std::nullopt;
    return static_cast<int>(std::max(1LL, (quota + periode - 1) / periode));
}

std::optional<int> ProcesseursDuGroupe(const TLecteurFichier& lire) {
    const auto groupes = lire("/proc/self/cgroup");
    if (!groupes) return std::nullopt;
    std::optional<int> n;
    std::istringstream lignes(*groupes);
    std::string ligne;
    // "0::/path" for the unified hierarchy, "4:cpu,cpuacct:/path" for the
    // CPU controller of the older one.
    while (std::getline(lignes, ligne)) {
        const auto a = ligne.find(':'), b = ligne.find(':', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        const std::string controleurs = "," + ligne.substr(a + 1, b - a - 1) + ",";
        const std::string chemin = ligne.substr(b + 1);
        if (controleurs == ",,") {
            for (const auto& d : DossierEtParents(chemin))
                if (const auto t = lire("/sys/fs/cgroup" + d + "/cpu.max")) n = PlusPetit(n, QuotaV2(*t));
        } else if (controleurs.find(",cpu,") != std::string::npos) {
            for (const auto& d : DossierEtParents(chemin)) {
                const auto q = lire("/sys/fs/cgroup/cpu" + d + "/cpu.cfs_quota_us");
                const auto p = lire("/sys/fs/cgroup/cpu" + d + "/cpu.cfs_period_us");
                if (!q || !p) continue;
                const auto quota = Entier(*q), periode = Entier(*p);
                if (quota && periode) n = PlusPetit(n, ProcesseursDuQuota(*quota, *periode));
            }
        }
    }
    return n;
}

int ProcesseursDisponibles(const TLecteurFichier& lire) {
    // The machine's count only when the affinity cannot be read.
    int n = static_cast<int>(std::thread::hardware_concurrency());
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (sched_getaffinity(0, sizeof permis, &permis) == 0) n = CPU_COUNT(&permis);
    if (const auto quota = ProcesseursDuGroupe(lire)) n = std::min(n, *quota);
    return std::max(1, n);
}

int ProcesseursDisponibles() { return ProcesseursDisponibles(LireFichier); }

namespace {

// One call of SurLesFils: the shares left to take, and those taken by the
// threads kept waiting that are not done yet.
struct TTravail {
    const std::function<void(int)>* travailler = nullptr;
    int fils = 0;
    std::atomic<int> suivante{1};  // share 0 is the caller's
    std::atomic<int> enCours{0};
};

// The threads kept waiting, shared by every caller (Expert may think for two
// choices at once, one of them dropped). They live as long as the program:
// never destroyed, so that no thread outlives what it reads at exit.
class TReserve {
public:
    void Lancer(TTravail& t) {
        {
            std::lock_guard verrou(mutex_);
            while (static_cast<int>(fils_) < t.fils - 1) {
                std::thread(&TReserve::Attendre, this).detach();
                ++fils_;
            }
            travaux_.push_back(&t);
            generation_.fetch_add(1, std::memory_order_release);
        }
        signal_.notify_all();
    }
    // After this no thread takes a share of t: those taken are counted.
    void Retirer(TTravail& t) {
        std::lock_guard verrou(mutex_);
        travaux_.erase(std::find(travaux_.begin(), travaux_.end(), &t));
    }

private:
    // A share of a call still open, its count taken under the lock, so that
    // the caller waits for it; nullptr when every call is served.
    TTravail* Prendre(int& share) {
        for (TTravail* t : travaux_) {
            t->enCours.fetch_add(1, std::memory_order_acq_rel);
            share = t->suivante.fetch_add(1, std::memory_order_acq_rel);
            if (share < t->fils) return t;
            t->enCours.fetch_sub(1, std::memory_order_acq_rel);
        }
        return nullptr;
    }

    void Attendre() {
        std::unique_lock verrou(mutex_);
        for (;;) {
            int share = 0;
            if (TTravail* t = Prendre(share)) {
                verrou.unlock();
                (*t->travailler)(share);
                t->enCours.fetch_sub(1, std::memory_order_acq_rel);
                verrou.lock();
                continue;
            }
            // The next call usually follows at once (the second half of a
            // choice, the next choice of a simulation): the thread watches
            // for it a little before it sleeps, to start without waking.
            const auto vue = generation_.load(std::memory_order_acquire);
            verrou.unlock();
            const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
            while (generation_.load(std::memory_order_acquire) == vue && std::chrono::steady_clock::now() < fin)
                std::this_thread::yield();
            verrou.lock();
            signal_.wait(verrou, [&] { return generation_.load(std::memory_order_acquire) != vue; });
        }
    }

    std::mutex mutex_;
    std::condition_variable signal_;
    std::vector<TTravail*> travaux_;
    std::atomic<std::uint64_t> generation_{0};
    int fils_ = 0;
};

TReserve& Reserve() {
    static TReserve* const reserve = new TReserve;
    return *reserve;
}

}  // namespace

void SurLesFils(int fils, const std::function<void(int)>& travailler) {
    if (fils <= 1) {
        travailler(0);
        return;
    }
    TTravail t;
    t.travailler = &travailler;
    t.fils = fils;
    Reserve().Lancer(t);
    travailler(0);
    // The shares no thread has taken yet, here.
    for (int share = t.suivante.fetch_add(1); share < fils; share = t.suivante.fetch_add(1)) travailler(share);
    Reserve().Retirer(t);
    while (t.enCours.load(std::memory_order_acquire) > 0) std::this_thread::yield();
}

}  // namespace quarvel
