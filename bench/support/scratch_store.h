#pragma once

// The game record's owner saves on the way out: benchmarks point it at a scratch file, never the
// player's own.

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/platform/preference_store.h"

namespace bench_support {

class ScratchStore {
public:
    // `name` tells apart the files of benchmark programs that run at once.
    explicit ScratchStore(const std::string& name)
        : file(std::filesystem::temp_directory_path() /
               ("islewright-" + name + "-bench-" + std::to_string(::getpid()))) {
        engine::PreferenceStore::SetSharedForTesting(std::make_unique<engine::PreferenceStore>(file));
    }
    ~ScratchStore() {
        engine::PreferenceStore::SetSharedForTesting(nullptr);
        std::filesystem::remove(file);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

private:
    std::filesystem::path file;
};

} // namespace bench_support
