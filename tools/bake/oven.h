#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/origin.h"

namespace bake {

/// How to make one product.
struct Job {
    /// The product's file name.
    std::string name;
    /// What the sources say of the product, at any length.
    std::string recipe;
    Origin origin;
    /// Writes the product to the given file, which has the product's name and lies alone in a scratch
    /// directory. Runs on any thread. Whatever it throws is reported at `origin`.
    std::function<void(const fs::path& file)> write;
    /// The other files that the product's bytes depend on: the code behind `write`, programs, fonts. A job
    /// does not run if its recipe has been baked before with the same contents in these.
    std::vector<fs::path> tools;
};

struct Report {
    int products = 0;
    /// The products that the cache did not have.
    int baked = 0;
};

/// Told after each job that runs; never from two threads at once.
using Progress = std::function<void(int done, int total)>;

/// Makes `output` hold the jobs' products and no other files, running in parallel the jobs that the cache
/// cannot answer. Several processes may share a cache.
Report runJobs(const std::vector<Job>& jobs, const fs::path& cache, const fs::path& output,
               const Progress& progress);

}  // namespace bake
