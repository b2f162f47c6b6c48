#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class TextBlock;

/// Rich UTF-8 text that wraps and shrinks to fit its rectangle. It understands <color=#RRGGBB[AA]>, <size=N>,
/// <size=N%> and <sprite name="icon">; any other tag is shown as it stands.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return content; }
    /// Costs nothing when the text is unchanged. It ends the following of a key.
    void SetText(std::string_view value);
    /// Shows the key's translation, now and after every change of language.
    /// It takes the place of the "{0}" in `frame`.
    void SetKey(std::string_view translationKey, std::string_view frame = "{0}");
    void SetNumber(int value) { Format("{}", value); }
    /// For short texts that change often: it does not allocate.
    template <class... Args>
    void Format(fmt::format_string<Args...> format, const Args&... args) {
        FormatWith(format, fmt::make_format_args(args...));
    }

    float fontSize = 32;
    /// The text may shrink to this fraction of its size before it overflows; 1 keeps the size.
    float shrinkLimit = 0.6F;
    bool wrap = false;
    /// Where the text sits in the rectangle: (0, 0) bottom left, (1, 1) top right.
    Vec2 alignment{0.5F, 0.5F};
    /// Chooses the letter forms; empty follows the current language.
    std::string language;

    /// As a fraction of the font size, at most 0.14.
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Color shadowColor = kClear;
    /// As a fraction of the font size.
    Vec2 shadowOffset{0, -0.07F};
    /// Multiplies the colour towards the foot of each line.
    Color gradient = kWhite;

    /// True when it does not fit even at its smallest.
    bool Overflows() const;
    /// True when it holds a character that no font has.
    bool LacksGlyph() const;
    /// After shrinking.
    float FittedFontSize() const;
    int LineCount() const;
    Vec2 PreferredSize(float widest) const override;

    void Paint(Brush& brush) const override;

private:
    void FormatWith(fmt::string_view format, fmt::format_args args);
    void StoreTranslation();
    void Store(std::string_view value);
    TextBlock& Shaped() const;
    const TextBlock& Fitted() const;

    std::string content;
    std::string key;
    std::string keyFrame;
    bool followsLanguage = false;
    mutable bool reshape = true;
    mutable std::unique_ptr<TextBlock> block;
};

}  // namespace engine
