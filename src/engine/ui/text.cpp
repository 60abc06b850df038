#include "engine/ui/text.h"

#include <utility>

namespace engine {

void Text::SetText(std::string value) {
    if (value == text) {
        return;
    }
    text = std::move(value);
    Parse();
}

void Text::SetRichText(bool value) {
    if (value == richText) {
        return;
    }
    richText = value;
    Parse();
}

engine::Color Text::RunColorForRendering(const TextRun& run) const {
    return ForRendering(run.color.value_or(Graphic::Color()));
}

void Text::Parse() {
    NoteChange(CanvasChange::Look);
    if (richText) {
        ParseRichText(text, runs);
        return;
    }
    runs.clear();
    if (!text.empty()) {
        runs.push_back(TextRun{text, std::nullopt});
    }
}

} // namespace engine
