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
    // that is not a valid record keeps the current record; the text is first copied aside under
    // "<key>.corrupt" so that the next save does not destroy what the player had.
    void Load() {
        engine::PreferenceStore& store = engine::PreferenceStore::Shared();
        const std::string text = store.GetString(dataName);
        SavedRecord<T> parsed = Parse(text);
        switch (parsed.kind) {
        case SavedRecord<T>::Kind::Record: data = std::move(parsed.record); break;
        case SavedRecord<T>::Kind::Invalid:
            store.SetString(CorruptKey(), text);
            engine::Log::Warning("saved record \"" + dataName + "\" is not readable; it was kept under \"" +
                                 CorruptKey() + "\" and the game starts from the starting record");
            break;
        case SavedRecord<T>::Kind::Empty: break;
        }
        if (onLoaded.HasListeners()) {
            onLoaded.Invoke();
        }
    }

    // Writes the record under its key and asks the store to write to disk at once.
    void Save() {
        if (!data) {
            return;
        }
        engine::PreferenceStore& store = engine::PreferenceStore::Shared();
        store.SetString(dataName, Serialize(*data));
        if (!store.Save()) {
            engine::Log::Error("saved record \"" + dataName + "\" could not be written to disk");
        }
    }

    [[nodiscard]] std::string CorruptKey() const { return dataName + ".corrupt"; }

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
    std::string dataName;
    std::optional<T> data;
    engine::Event<> onLoaded;
};

} // namespace Quillon
