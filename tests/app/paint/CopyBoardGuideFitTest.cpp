// The copying board's guide, the scripture piece shown faintly on the paper,
// stays inside the paper's frame in every window: a long piece is set smaller
// until it fits, a short one keeps its size.
#include "CopyBoardFixture.h"

#include "support/CaseNames.h"

#include "app/screens/scripture/ConfucianPanel.h"
#include "app/screens/scripture/TextPieces.h"
#include "engine/platform/Paths.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One window size in pixels. The name goes to the suite's name generator, where gtest wants it
// unique and made of letters, digits or underscores.
struct WindowCase {
    std::string name;
    int width, height;
};

class CopyBoardGuideFit : public CopyBoardFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    engine::Vector2 WindowSize() const override { return {float(GetParam().width), float(GetParam().height)}; }

    // Every piece the reader shows of every shipped scripture.
    static std::vector<std::string> ShippedPieces()
    {
        std::vector<std::string> pieces;
        // The walk's order is unspecified, so no check may depend on which piece comes first.
        for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::InstallDataPath() + "/Book")) {
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            // The limit is the panel's own constant, so a change there changes the pieces measured
            // here too.
            for (std::string& piece : TextPieces::Cut(text.str(), ConfucianPanel::MaxText))
                pieces.push_back(std::move(piece));
        }
        return pieces;
    }
};

TEST_P(CopyBoardGuideFit, EveryShippedPieceIsDrawnInsideThePaper)
{
    const std::vector<std::string> pieces = ShippedPieces();
    // Without a lower bound, an empty Book folder would skip the loop and its checks with it.
    ASSERT_GE(pieces.size(), 4u);
    bool someShrank = false;
    for (const std::string& piece : pieces) {
        // The board isn't closed between pieces: opening it again swaps the text, and the frame
        // after it lets the new piece be laid out before it is measured.
        ASSERT_TRUE(CopyBoard::Open(piece));
        Frame();
        engine::SceneObject* node = BoardFind("Paper/Piece");
        ASSERT_NE(node, nullptr);
        auto* guide = node->GetComponent<engine::Text>();
        ASSERT_NE(guide, nullptr);
        // Latched over the whole run: one piece drawn below its nominal size is enough.
        someShrank = someShrank || guide->DrawnFontSize() < guide->FontSize();
        engine::DrawList list;
        guide->Draw(list);
        ASSERT_FALSE(list.Pieces().empty());
        const engine::RectArea drawn = list.Pieces().back().bounds;
        const engine::RectArea frame = node->Rect()->WorldBounds();
        // 24 bytes, eight Chinese characters of three bytes each, are enough to name the piece in
        // a failure.
        const std::string start = piece.substr(0, 24);
        // Each side has one pixel of slack: a frame from 20 to 300 accepts text from 19 to 301.
        // These are EXPECTs so that one run reports every side that overflows. World y grows
        // upwards, so yMin is the bottom edge.
        EXPECT_GE(drawn.xMin, frame.xMin - 1) << start;
        EXPECT_LE(drawn.XMax(), frame.XMax() + 1) << start << " is wider than the paper";
        EXPECT_GE(drawn.yMin, frame.yMin - 1) << start << " runs out of the bottom of the paper";
        EXPECT_LE(drawn.YMax(), frame.YMax() + 1) << start;
    }
    // Has to hold in the largest window as well; if no piece needed shrinking there, the bounds
    // above would say nothing about the fitting.
    EXPECT_TRUE(someShrank) << "the longest piece is set smaller than the board's size";
    // A short piece keeps the board's size.
    ASSERT_TRUE(CopyBoard::Open(Piece));
    Frame();
    auto* guide = BoardFind("Paper/Piece")->GetComponent<engine::Text>();
    EXPECT_EQ(guide->DrawnFontSize(), guide->FontSize());
}

INSTANTIATE_TEST_SUITE_P(Windows, CopyBoardGuideFit,
                         ::testing::Values(WindowCase{"Small320x480", 320, 480}, WindowCase{"Design405x877", 405, 877},
                                           WindowCase{"Laptop1280x720", 1280, 720},
                                           WindowCase{"Uhd3840x2160", 3840, 2160}),
                         CaseName{});

} // namespace
