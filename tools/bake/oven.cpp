/*
 * Turns a list of jobs into a folder of files, skipping work whose result is cached. Each job gets
 * a cache name from its recipe and its tools' contents; jobs whose cached file is absent run on
 * worker threads, then the output folder is filled from the cache and cleared of other regular
 * files. Delivery waits for the whole bake, so a failed job leaves the last run's products in
 * place.
 */
#include "bake/oven.h"

#include <algorithm>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "bake/system.h"

namespace bake {
namespace {

/// A job, and the file in the cache that holds or will hold its product.
struct Entry {
    const Job* job;
    fs::path stored;
};

/// Names products after all that they depend on. Most jobs share their tools, so each is read only once.
class CacheNames {
public:
    // Jobs with equal recipes, tools and extension share one cached file, whatever their names.
    // The order of the tools counts, as their digests are strung together.
    std::string of(const Job& job) {
        std::string digests = digest(job.recipe);
        for (const fs::path& tool : job.tools) {
            const auto [entry, isNew] = toolDigests_.try_emplace(tool);
            if (isNew) entry->second = digest(readFile(tool));
            digests += entry->second;
        }
        return digest(digests) + fs::path(job.name).extension().string();
    }

private:
    std::map<fs::path, std::string> toolDigests_;
};

void bakeIntoCache(const Entry& entry) {
    try {
        // The rename makes the product appear whole or not at all.
        const ScratchDir scratch(entry.stored.parent_path());
        // Writers may go by the extension, as `rasterise` does, so the file bears the product's
        // name until the rename.
        const fs::path file = scratch / entry.job->name;
        entry.job->write(file);
        fs::rename(file, entry.stored);
    } catch (const SourceError&) {
        // Its message already starts with a place.
        throw;
    } catch (const std::exception& error) {
        entry.job->origin.fail(entry.job->name + ": " + error.what());
    }
}

void bakeInParallel(const std::vector<Entry>& entries, const Progress& progress) {
    std::mutex mutex;
    std::size_t next = 0;
    int done = 0;
    std::exception_ptr failure;

    // The mutex guards `next`, `done` and `failure`, and is released only while a job bakes. After
    // a failure the other workers finish the job in hand and take no more.
    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (!failure && next < entries.size()) {
            const Entry& entry = entries[next++];
            lock.unlock();
            try {
                // Another process, or a job with the same cache name, may have stored it since
                // `runJobs` looked.
                if (!fs::exists(entry.stored)) bakeIntoCache(entry);
            } catch (...) {
                lock.lock();
                if (!failure) failure = std::current_exception();
                return;
            }
            lock.lock();
            if (progress) progress(++done, static_cast<int>(entries.size()));
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Clearing joins the threads, so `failure` can then be read without the lock.
    workers.clear();
    if (failure) std::rethrow_exception(failure);
}

// A product that is already a link to the cached file stays. Where linking fails, as between file
// systems, the bytes are copied.
void deliver(const fs::path& stored, const fs::path& product) {
    std::error_code error;
    if (fs::equivalent(stored, product, error)) return;
    fs::remove(product);
    fs::create_hard_link(stored, product, error);
    if (error) fs::copy_file(stored, product);
}

}  // namespace

Report runJobs(const std::vector<Job>& jobs, const fs::path& cache, const fs::path& output,
               const Progress& progress) {
    fs::create_directories(cache);
    fs::create_directories(output);

    std::map<std::string, fs::path> storedByName;
    std::vector<Entry> missing;
    CacheNames names;
    for (const Job& job : jobs) {
        const fs::path stored = cache / names.of(job);
        storedByName.emplace(job.name, stored);
        if (!fs::exists(stored)) missing.push_back({&job, stored});
    }
    bakeInParallel(missing, progress);

    for (const auto& [name, stored] : storedByName) deliver(stored, output / name);
    for (const fs::directory_entry& file : fs::directory_iterator(output)) {
        if (file.is_regular_file() && !storedByName.contains(file.path().filename().string()))
            fs::remove(file);
    }
    return {.products = static_cast<int>(jobs.size()), .baked = static_cast<int>(missing.size())};
}

}  // namespace bake
