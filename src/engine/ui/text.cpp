/*
 * Keeps the runs in step with the text: both setters ignore an unchanged value and otherwise call
 * Parse, which notes the change and rebuilds the runs.
 */
#include "engine/ui/text.h"

namespace engine {

void Text::SetText(std::string_view value) {
    if (value == text) {
        return;
    }
    text.assign(value);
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
    // Over the run already there, so that its string keeps its storage.
    runs.resize(text.empty() ? 0 : 1);
    if (!text.empty()) {
        runs.front().text.assign(text);
        // The reused run may still carry a colour from earlier rich text.
        runs.front().color.reset();
    }
}

} // namespace engine
