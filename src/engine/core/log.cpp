/*
 * Sends each line to stderr, the open file and then the sinks, all kept in one state object built
 * on first use. Info, Warning and Error go through Write, and so does OpenFile's own failure
 * message.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct LogState {
    std::ofstream file;
    bool toStderr = true;
    int nextSinkId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.toStderr) {
        std::cerr << "[" << ToString(level) << "] " << message << '\n';
    }
    if (state.file.is_open()) {
        state.file << "[" << ToString(level) << "] " << message << '\n';
        // Flushed line by line, so that earlier lines are not left in the stream's buffer if the
        // process dies.
        state.file.flush();
    }
    // A sink must not add or remove sinks from here, as that can invalidate the loop's iterators.
    for (auto& [id, sink] : state.sinks) {
        sink(level, message);
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& state = State();
    if (state.file.is_open()) {
        state.file.close();
    }
    if (!path.empty()) {
        state.file.open(path, std::ios::app);
        if (!state.file.is_open()) {
            // No file is open at this point, so the warning reaches only stderr and the sinks.
            Warning("cannot open log file " + path);
        }
    }
}

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids are not reused, so removing a stale one leaves newer sinks alone.
    const int id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

} // namespace engine
