/*
 * Checks the textures that FontLibrary makes from text: their size, colour, wrapping and line
 * spacing, and what happens with blank text, a bad font file or a shutdown. The font in use
 * depends on the machine, so sizes are held to ranges and pictures are compared with each other
 * instead of with stored ones. The chosen font file and the open fonts are shared by all the
 * tests, so a test that changes the file sets it again before it ends.
 */
#include "engine/render/FontLibrary.h"

#include "support/RenderTestPixels.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Counts the pixels that are more than half opaque, as a measure of how much text was drawn; faint
// edge pixels are left out.
int OpaquePixels(const Texture& texture)
{
    int count = 0;
    for (int row = 0; row < texture.Height(); ++row)
        for (int x = 0; x < texture.Width(); ++x)
            count += PixelAt(texture, x, row).a > 128;
    return count;
}

TEST(FontLibrary, FindsAFontThatCoversChinese)
{
    EXPECT_FALSE(FontLibrary::FontFile().empty());
}

TEST(FontLibrary, ChineseTextRasterisesWhite)
{
    TextStyle style;
    style.pixelSize = 28;
    auto texture = FontLibrary::Rasterize("功德+1", style);
    ASSERT_TRUE(texture);
    // Two ideographs about one em wide each, then "+1" at about half an em each.
    EXPECT_GE(texture->Width(), 28 * 2);
    // At 28 pixels the ideographs take about 56 and "+1" about 28, so some 84 is expected between
    // the limits of 56 and 112.
    EXPECT_LE(texture->Width(), 28 * 4);
    EXPECT_GE(texture->Height(), 28);
    EXPECT_LE(texture->Height(), 28 * 2);
    EXPECT_GT(OpaquePixels(*texture), 100);
    bool white = true;
    for (int row = 0; row < texture->Height(); ++row)
        for (int x = 0; x < texture->Width(); ++x) {
            Rgba c = PixelAt(*texture, x, row);
            // Only nearly opaque pixels are judged, so the soft edges of the glyphs do not decide
            // the colour.
            if (c.a > 200)
                white = white && c.r > 240 && c.g > 240 && c.b > 240;
        }
    EXPECT_TRUE(white);
}

TEST(FontLibrary, WrapsToTheWidthAndSpacesLines)
{
    TextStyle style;
    style.pixelSize = 20;
    auto line = FontLibrary::Rasterize("南无阿弥陀佛", style);
    // Six characters of about 20 pixels need some 120, so a width of 70 holds three of them and
    // gives two lines. The check that the unwrapped line is wider than 70 makes sure there was
    // something to wrap.
    style.wrapWidth = 70;
    auto wrapped = FontLibrary::Rasterize("南无阿弥陀佛", style);
    // The wrap width stays set, so this picture differs from the wrapped one by its line spacing
    // alone.
    style.lineSpacing = 2;
    auto spaced = FontLibrary::Rasterize("南无阿弥陀佛", style);
    ASSERT_TRUE(line && wrapped && spaced);
    EXPECT_GT(line->Width(), 70);
    EXPECT_LE(wrapped->Width(), 70);
    EXPECT_GE(wrapped->Height(), line->Height() * 2);
    EXPECT_GT(spaced->Height(), wrapped->Height() + line->Height() / 2);
    // Spacing may move the lines apart but must not cut or change a glyph, so the amount drawn
    // stays equal.
    EXPECT_EQ(OpaquePixels(*spaced), OpaquePixels(*wrapped));
}

TEST(FontLibrary, NewlinesBreakLinesWithoutAWrapWidth)
{
    TextStyle style;
    auto one = FontLibrary::Rasterize("功德", style);
    auto two = FontLibrary::Rasterize("功\n德", style);
    ASSERT_TRUE(one && two);
    EXPECT_GT(two->Height(), one->Height() * 3 / 2);
}

TEST(FontLibrary, TextWithNothingToShowHasNoPicture)
{
    int errorCount = 0;
    // The listener holds a reference to a local variable, so it has to be removed before the test
    // returns.
    int listener = Log::AddListener([&](const std::string&, const std::string&, LogType type) {
        errorCount += type == LogType::Error;
    });
    EXPECT_EQ(FontLibrary::Rasterize("", TextStyle{}), nullptr);
    // Line breaks alone draw nothing and count as empty text: the result is null and no error is
    // logged.
    EXPECT_EQ(FontLibrary::Rasterize("\n\n", TextStyle{}), nullptr);
    Log::RemoveListener(listener);
    EXPECT_EQ(errorCount, 0);
}

TEST(FontLibrary, AFontFileThatCannotBeOpenedFallsBackToTheLookup)
{
    // Taken before the file is overridden, to compare with what the library returns to after the
    // failure.
    std::string found = FontLibrary::FontFile();
    ASSERT_FALSE(found.empty());
    std::string errors;
    int errorCount = 0;
    int listener = Log::AddListener([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Error)
            errors += message + "\n", ++errorCount;
    });
    FontLibrary::SetFontFile("/nonexistent/font.ttf");
    EXPECT_TRUE(FontLibrary::Rasterize("功德", TextStyle{}));
    // The second call has to work as well, without logging the failure again.
    EXPECT_TRUE(FontLibrary::Rasterize("功德", TextStyle{}));
    Log::RemoveListener(listener);
    EXPECT_EQ(FontLibrary::FontFile(), found);
    EXPECT_NE(errors.find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_EQ(errorCount, 1) << "said once: " << errors;

    // A file that exists is used as it is.
    FontLibrary::SetFontFile(found);
    EXPECT_EQ(FontLibrary::FontFile(), found);
    EXPECT_TRUE(FontLibrary::Rasterize("功德", TextStyle{}));
    FontLibrary::SetFontFile("");
}

} // namespace

TEST(FontLibrary, TextRasterisesAgainAfterAShutdown)
{
    TextStyle style;
    auto before = FontLibrary::Rasterize("功德", style);
    ASSERT_TRUE(before);
    FontLibrary::Shutdown(); // fonts closed, SDL_ttf and fontconfig freed
    // No call starts the library again: Rasterize has to bring up what Shutdown freed by itself.
    auto after = FontLibrary::Rasterize("功德", style);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Width(), before->Width());
    EXPECT_EQ(OpaquePixels(*after), OpaquePixels(*before));
}
