#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_anchor.h"

namespace engine {

// A label. With rich text on, colour tags are read once when the text is set and kept as runs for
// the renderer; with it off the text is one run, tags and all.
class Text : public Graphic {
public:
    [[nodiscard]] const std::string& GetText() const { return text; }
    // Kept in the label's own storage: a text that fits what it held before allocates nothing.
    void SetText(std::string_view value);
    [[nodiscard]] int FontSize() const { return fontSize; }
    void SetFontSize(int value) { Change(fontSize, value); }
    [[nodiscard]] TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { Change(alignment, value); }
    [[nodiscard]] bool RichText() const { return richText; }
    void SetRichText(bool value);

    [[nodiscard]] const std::vector<TextRun>& Runs() const { return runs; }
    // The colour a run is drawn in: its tag's, else the text's, then tinted and faded like the text.
    [[nodiscard]] engine::Color RunColorForRendering(const TextRun& run) const;

private:
    void Parse();

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    std::vector<TextRun> runs;
};

} // namespace engine
