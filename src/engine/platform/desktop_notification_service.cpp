/*
 * Keeps the scheduled notifications in memory and mirrors them to a JSON file. The constructor
 * loads the file, and scheduling or cancelling rewrites the whole of it from the list. Content
 * that cannot be read or parsed goes to MoveAside, which either frees the path for the next Save
 * or, failing that, sets fileProtected and so turns Save off for the life of the object. Channel
 * registration, permission and removal of displayed notifications only log and touch neither list
 * nor file.
 */
#include "engine/platform/desktop_notification_service.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/corrupt_file.h"
#include "engine/platform/date_time.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Temporary files younger than this may belong to a write under way in another process.
constexpr std::chrono::seconds StaleTemporaryAge{600};



// Takes any std::optional. An empty one leaves the key out altogether, which is the form that
// Optional reads back as absent.
void SetIfPresent(Json& object, const char* key, const auto& value) {
    if (value) {
        object[key] = *value;
    }
}

template <typename T>
std::optional<T> Optional(const Json& object, const char* key) {
    // Only a missing key means absent. A key that is there with the wrong type, null included,
    // makes get throw, and Load then rejects the whole file.
    const auto found = object.find(key);
    return found == object.end() ? std::nullopt : std::optional<T>(found->template get<T>());
}

Json ToJson(const ScheduledNotification& entry) {
    const Notification& notification = entry.notification;
    // These four keys are required by FromJson, so leaving one out here would make the next start
    // reject the file.
    Json object = {{"channel", entry.channel},
                   {"title", notification.title},
                   {"text", notification.text},
                   {"fireTime", notification.fireTime}};
    SetIfPresent(object, "repeatInterval", notification.repeatInterval);
    SetIfPresent(object, "smallIcon", notification.smallIcon);
    SetIfPresent(object, "largeIcon", notification.largeIcon);
    SetIfPresent(object, "intentData", notification.intentData);
    return object;
}

// Throws a Json::exception when a field is missing or of the wrong type.
ScheduledNotification FromJson(const Json& object) {
    Notification notification;
    notification.title = object.at("title").get<std::string>();
    notification.text = object.at("text").get<std::string>();
    notification.fireTime = object.at("fireTime").get<std::int64_t>();
    notification.repeatInterval = Optional<std::int64_t>(object, "repeatInterval");
    notification.smallIcon = Optional<std::string>(object, "smallIcon");
    notification.largeIcon = Optional<std::string>(object, "largeIcon");
    notification.intentData = Optional<std::string>(object, "intentData");
    return {object.at("channel").get<std::string>(), std::move(notification)};
}

std::string Describe(const ScheduledNotification& entry) {
    const Notification& notification = entry.notification;
    std::string text = "\"" + notification.title + "\" on channel \"" + entry.channel + "\" for " +
                       DateTime::FormatUtcStamp(notification.fireTime);
    if (notification.repeatInterval) {
        // Ticks to whole seconds, rounded down: 864,000,000,000 ticks are logged as 86400 s.
        text += ", repeating every " + std::to_string(*notification.repeatInterval / DateTime::TicksPerSecond) + " s";
    }
    return text;
}

} // namespace

DesktopNotificationService::DesktopNotificationService(std::filesystem::path file) : file(std::move(file)) {
    Load();
}

void DesktopNotificationService::RegisterChannelGroup(const NotificationChannelGroup& group) {
    Log::Info("notifications: registered channel group \"" + group.id + "\" (" + group.name + ")");
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
    Log::Info("notifications: registered channel \"" + channel.id + "\" (" + channel.name + ") in group \"" +
              channel.group + "\"");
}

std::shared_ptr<NotificationPermissionRequest> DesktopNotificationService::RequestPermission() {
    Log::Info("notifications: permission granted (a desktop does not ask)");
    // The request is created already answered, so a caller finds Allowed without waiting.
    return std::make_shared<NotificationPermissionRequest>(NotificationPermissionStatus::Allowed);
}

void DesktopNotificationService::Schedule(const std::string& channel, const Notification& notification) {
    // Added before logging, so the count in the message includes the new entry. Nothing is checked
    // for duplicates: scheduling the same notification twice keeps two entries.
    scheduled.push_back({channel, notification});
    Log::Info("notifications: scheduled " + Describe(scheduled.back()) + " (" + std::to_string(scheduled.size()) +
              " scheduled)");
    Save();
}

void DesktopNotificationService::CancelAllScheduled() {
    // Logged before the list is cleared, while its size still tells how many are dropped.
    Log::Info("notifications: cancelled " + std::to_string(scheduled.size()) + " scheduled");
    scheduled.clear();
    Save();
}

void DesktopNotificationService::RemoveAllDisplayed() {
    Log::Info("notifications: removed all displayed (a desktop displays none)");
}

void DesktopNotificationService::Load() {
    // Comes before the early return, so it also runs when there is no saved file.
    RemoveStaleTemporaries(file, StaleTemporaryAge);
    // A missing file is a normal first start and needs no warning. A dangling link counts as
    // taken, so it goes on to fail the read below and is moved aside.
    if (!PathTaken(file)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Catches a file that could not be opened. An empty file passes this test and is rejected by
    // the parser instead.
    if (!in) {
        MoveAside("cannot be read");
        return;
    }
    try {
        const Json root = Json::parse(bytes.str());
        const Json& list = root.at("scheduled");
        // Needed because looping over a null value runs zero times without throwing:
        // {"scheduled":null} would otherwise pass for an empty list.
        if (!list.is_array()) {
            MoveAside("\"scheduled\" is not a list");
            return;
        }
        // Filled separately and moved in only once every entry has been read, so one bad entry
        // never leaves half a list in scheduled.
        std::vector<ScheduledNotification> loaded;
        for (const Json& entry : list) {
            loaded.push_back(FromJson(entry));
        }
        scheduled = std::move(loaded);
    } catch (const Json::exception& error) {
        MoveAside(error.what());
    }
}

void DesktopNotificationService::MoveAside(const std::string& reason) {
    // On success nothing is left at the old path, so the next Save writes a new file there.
    const auto [target, error] = MoveCorruptFileAside(file);
    if (error) {
        fileProtected = true;
        Log::Error("notifications: " + file.string() + " is unreadable (" + reason + ") and could not be moved to " +
                   target.string() + " (" + error.message() + "); it is left as it is and changes are not saved");
        return;
    }
    Log::Warning("notifications: " + file.string() + " is unreadable (" + reason + "); moved it aside to " +
                 target.string() + "; starting with nothing scheduled");
}

void DesktopNotificationService::Save() {
    // The callers have already changed the list, so it stays right in memory for this run but is
    // gone after a restart.
    if (fileProtected) {
        return;
    }
    if (const std::filesystem::path folder = file.parent_path(); !folder.empty()) {
        std::error_code error;
        // A failure here is not reported on its own; the write below then fails and logs it.
        std::filesystem::create_directories(folder, error);
    }
    // Made an array explicitly, because a default Json is null: an empty list would be saved as
    // null, which Load rejects.
    Json list = Json::array();
    for (const ScheduledNotification& entry : scheduled) {
        list.push_back(ToJson(entry));
    }
    // Replacing bad UTF-8 instead of throwing: a mangled character beats losing the whole list.
    const std::string text = Json{{"scheduled", std::move(list)}}.dump(2, ' ', false, Json::error_handler_t::replace);
    const AtomicWriteResult result = WriteFileAtomically(file, text + '\n');
    // The list in memory is kept, and since each Save writes all of it, a later one that succeeds
    // also stores this change.
    if (!result) {
        Log::Error("notifications: cannot save " + file.string() + ": " + result.error);
    }
}

} // namespace engine
