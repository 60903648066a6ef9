/*
 * Runs the bake from the command line: takes five paths, hands them to bakeAssets with
 * showProgress as the callback, and prints a summary. A standard exception becomes a message on
 * stderr and a failing exit code.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bake/bake.h"

namespace {

/// A running count on a terminal; in a log, a line every few hundred products.
void showProgress(int done, int total) {
    constexpr int productsPerLogLine = 500;
    if (isatty(STDOUT_FILENO)) {
        // The carriage return makes each count overwrite the one before; the newline comes with
        // the last.
        fmt::print("\rBaking {}/{}{}", done, total, done == total ? "\n" : "");
    } else if (done % productsPerLogLine == 0) {
        fmt::print("Baking {}/{}\n", done, total);
    }
    // A count without a newline could otherwise wait in the buffer unseen.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        fmt::print(stderr, "usage: bake SOURCES OUTPUT CACHE CLIP_ART FONT\n");
        return EXIT_FAILURE;
    }
    try {
        const bake::Report report = bake::bakeAssets({.sources = argv[1],
                                                      .output = argv[2],
                                                      .cache = argv[3],
                                                      .clipArt = argv[4],
                                                      .labelFont = argv[5]},
                                                     showProgress);
        fmt::print("{} assets, {} newly baked\n", report.products, report.baked);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // On a terminal the cursor may still be on an unfinished count, so the message starts on a
        // new line.
        fmt::print(stderr, "{}{}\n", isatty(STDOUT_FILENO) ? "\n" : "", error.what());
        return EXIT_FAILURE;
    }
}
