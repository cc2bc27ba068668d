// How many threads Expert's thinking should run on: the CPUs the process may
// use, not those the machine has. Its affinity (taskset, a container's
// cpuset) and its control group's CPU quota both count. And the threads it
// runs on.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace quarvel {

// The text of a small file (its first few kilobytes), nothing when it
// cannot be read.
using TLecteurFichier = std::function<std::optional<std::string>(const std::string& chemin)>;

// The CPUs a quota of `quota` microseconds every `periode` allows, rounded
// up (a quota of 1.5 CPUs still keeps two threads busy part of the time);
// nothing when there is no quota.
std::optional<int> ProcesseursDuQuota(long long quota, long long periode);

// The CPUs the tightest quota among the process's control group and its
// parents allows, from /proc/self/cgroup and the group files it names
// (cpu.max, or cpu.cfs_quota_us and cpu.cfs_period_us); nothing when no
// group sets one.
std::optional<int> ProcesseursDuGroupe(const TLecteurFichier& lire);

// The CPUs the calling thread may run on, by its affinity, and no more than
// its group's quota allows; at least 1.
int ProcesseursDisponibles(const TLecteurFichier& lire);
int ProcesseursDisponibles();

// Runs travailler(0) .. travailler(fils - 1), each once, at the same time as
// far as threads are free, and returns when all are done: share 0 on the
// calling thread, the others on threads kept waiting from one call to the
// next (starting a thread, or waking one, can take milliseconds on a busy
// machine). A share no thread has taken by the time the caller is free runs
// on the caller: with the work handed out as it is asked for (TPartage), a
// thread late to wake costs nothing.
void SurLesFils(int fils, const std::function<void(int)>& travailler);

// The indices [debut, fin) handed out one at a time to the threads that ask:
// whichever thread takes index i, the work of i is the same, so sums over
// the threads' shares do not depend on how the indices fell.
class TPartage {
public:
    TPartage(int debut, int fin) : suivant_(debut), fin_(fin) {}
    // The next index not yet taken, -1 when none is left.
    int Prendre() {
        const int i = suivant_.fetch_add(1, std::memory_order_relaxed);
        return i < fin_ ? i : -1;
    }

private:
    std::atomic<int> suivant_;
    const int fin_;
};

}  // namespace quarvel
