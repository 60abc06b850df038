#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/platform/preference_store.h"

namespace Quillon {

// What a stored text turned out to hold, as far as a saving component cares.
template <typename T>
struct SavedRecord {
    enum class Kind { Empty, Invalid, Record };
    Kind kind = Kind::Empty;
    T record{};
    // A Record read with some values defaulted or dropped: the text holds more than the record does.
    bool repaired = false;
};

// How a save went. A failure names the path and the cause, for the log and for the player.
struct SaveResult {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
};

// A component that keeps one record, reads it from the preference store when created and writes it
// back when destroyed and whenever the application loses focus. Subclasses give the text form.
template <typename T>
class SavableData : public engine::Behaviour {
public:
    // The record, or null when none has been set.
    [[nodiscard]] T* Data() { return data ? &*data : nullptr; }
    void SetData(T record) { data = std::move(record); }
    void ClearData() { data.reset(); }

    [[nodiscard]] const std::string& DataName() const { return dataName; }
    void SetDataName(std::string name) { dataName = std::move(name); }

    [[nodiscard]] engine::Event<>& OnLoaded() { return onLoaded; }

    // Replaces the record with the stored one when there is one, then raises OnLoaded. A stored text
    // that is not a valid record keeps the current record. Either way, when the text holds anything the
    // record will not (unreadable, or read with values defaulted or dropped), the text is first kept aside
    // (PreferenceStore::KeepAside) so that the next save does not destroy what the player had.
    void Load() {
        engine::PreferenceStore& store = engine::PreferenceStore::Shared();
        const std::string text = store.GetString(dataName);
        SavedRecord<T> parsed = Parse(text);
        switch (parsed.kind) {
        case SavedRecord<T>::Kind::Record:
            if (parsed.repaired) {
                KeepOriginal(store, text, "was read with some values defaulted or dropped; the game goes on with the rest");
            }
            data = std::move(parsed.record);
            break;
        case SavedRecord<T>::Kind::Invalid:
            KeepOriginal(store, text, "is not readable; the game starts from the starting record");
            break;
        case SavedRecord<T>::Kind::Empty: break;
        }
        if (onLoaded.HasListeners()) {
            onLoaded.Invoke();
        }
    }

    // Writes the record under its key and asks the store to write to disk at once. Without a record there
    // is nothing to write, which is no failure.
    SaveResult Save() {
        if (!data) {
            return {};
        }
        engine::PreferenceStore& store = engine::PreferenceStore::Shared();
        store.SetString(dataName, Serialize(*data));
        if (!store.Save()) {
            engine::Log::Error("saved record \"" + dataName + "\" could not be written to disk: " + store.LastError());
            return {false, store.LastError()};
        }
        return {};
    }

protected:
    void Awake() override { Load(); }
    void OnDestroy() override { Save(); }
    void OnApplicationFocus(bool hasFocus) override {
        if (!hasFocus) {
            Save();
        }
    }

    [[nodiscard]] virtual std::string Serialize(const T& record) const = 0;
    [[nodiscard]] virtual SavedRecord<T> Parse(const std::string& text) const = 0;

private:
    void KeepOriginal(engine::PreferenceStore& store, const std::string& text, const std::string& what) {
        const std::string kept = store.KeepAside(dataName, text);
        engine::Log::Warning("saved record \"" + dataName + "\" " + what + "; its text is kept under \"" + kept +
                             "\" in " + store.File().string());
    }

    std::string dataName;
    std::optional<T> data;
    engine::Event<> onLoaded;
};

} // namespace Quillon
