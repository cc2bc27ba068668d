// How many threads Expert's thinking should run on: the CPUs the process may
// use, not those the machine has. Its affinity (taskset, a container's
// cpuset) and its control group's CPU quota both count.
#pragma once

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

}  // namespace quarvel
