/*
 * Runs the game program with offscreen video and dummy audio, then judges the picture it saves by
 * counting pixels. The fixture gives each test a folder for the game's files and skips the test
 * when no program is set. A run's exit status comes first, then the picture is loaded and sampled,
 * since a failed run leaves nothing worth measuring. Limits are mostly shares or counts of pixels,
 * so small changes in the drawing pass. The command line tests at the end call the parser directly
 * and need no program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <stb_image.h>

#include "app/command_line.h"
#include "app/game_process.h"
#include "support/test_support.h"

namespace {

// The picture a run of the windowed game wrote, rows from the top.
class Picture {
public:
    explicit Picture(const std::filesystem::path& path) {
        // The last argument asks for three bytes per pixel whatever the file holds; channels
        // receives the file's own count. On failure stbi_load returns null, which Loaded reports.
        data = stbi_load(path.c_str(), &width, &height, &channels, 3);
    }
    ~Picture() { stbi_image_free(data); }
    // The destructor frees the pixels, so a copy would free the same memory twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    [[nodiscard]] bool Loaded() const { return data != nullptr; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    // Rows follow each other without gaps: in a picture 540 wide, (10, 2) starts at byte (2 * 540
    // + 10) * 3 = 3270. The picture must be loaded and x and y must lie inside it, as nothing is
    // checked here.
    [[nodiscard]] const unsigned char* At(int x, int y) const {
        return data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    }

private:
    unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
};

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test's body from running, so the tests start the game without
        // asking again.
        if (app_test::GameBinary() == nullptr) {
            GTEST_SKIP() << "ISLEWRIGHT_HEADLESS_BIN is not set; ctest sets it";
        }
    }
    test_support::TempFolder data;
};

TEST_F(Screenshot, TheWindowedGameRendersTheIslandAndSavesAPicture) {
    const std::filesystem::path file = data / "island.png";
    const app_test::RunResult run =
        app_test::RunGame("--frames 120 --screenshot '" + file.string() + "'", data.Path(),
                          "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("rendered 120 frames"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.json")) << "closing saves the game";

    const Picture picture(file);
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(picture.Width(), 540);
    EXPECT_EQ(picture.Height(), 960);
    std::set<int> colours;
    int grass = 0;
    int sea = 0;
    int total = 0;
    // Every third pixel both ways gives 180 * 320 = 57600 samples at 540 by 960, so the limits
    // below are 4800 samples of grass and 5760 of sea.
    for (int y = 0; y < picture.Height(); y += 3) {
        for (int x = 0; x < picture.Width(); x += 3) {
            const unsigned char* p = picture.At(x, y);
            // The three channels are packed into one number so that the set counts distinct
            // colours.
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            // Green must lead both other channels by more than 30, which leaves out greys: (90,
            // 140, 60) counts, (120, 140, 110) does not.
            grass += p[1] > p[0] + 30 && p[1] > p[2] + 30 ? 1 : 0;
            // Blue must lead red clearly but green only just, so a greenish blue such as (23, 107,
            // 158) still counts as sea.
            sea += p[2] > p[0] + 40 && p[2] > p[1] ? 1 : 0;
            ++total;
        }
    }
    EXPECT_GT(colours.size(), 200u) << "a drawn scene, not a blank or flat picture";
    EXPECT_GT(grass, total / 12) << "the island's grass fills much of the view";
    EXPECT_GT(sea, total / 10) << "the sea shows around it";
    // The island lies where the camera looks, in the middle of the picture.
    const unsigned char* middle = picture.At(picture.Width() / 2, picture.Height() / 2 + 60);
    EXPECT_GT(middle[1], middle[2]) << "grass under the player";
}

// Early in the start the loading screen covers the window: the sea's colour, the game's name in white
// above the middle and the empty bar below it.
TEST_F(Screenshot, TheStartShowsTheLoadingScreen) {
    const std::filesystem::path file = data / "loading.png";
    const app_test::RunResult run = app_test::RunGame("--frames 45 --screenshot '" + file.string() + "'", data.Path(),
                                                      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.status, 0) << run.output;
    const Picture picture(file);
    ASSERT_TRUE(picture.Loaded());
    // Each channel may be off by at most 11: for a red of 23, 34 is accepted and 35 is not.
    auto near = [](const unsigned char* p, int r, int g, int b) {
        return std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12;
    };
    int sea = 0;
    int total = 0;
    int titleWhite = 0;
    int barBack = 0;
    // Every second pixel both ways is sampled, so the fixed limits of 300 and 500 below count
    // samples, each standing for four pixels.
    for (int y = 0; y < picture.Height(); y += 2) {
        for (int x = 0; x < picture.Width(); x += 2) {
            const unsigned char* p = picture.At(x, y);
            sea += near(p, 23, 107, 158) ? 1 : 0;
            const bool white = p[0] > 220 && p[1] > 220 && p[2] > 220;
            // Rows count from the top, so at a height of 960 the name is looked for between rows
            // 288 and 480. White elsewhere is not counted.
            titleWhite += white && y > picture.Height() * 3 / 10 && y < picture.Height() / 2 ? 1 : 0;
            barBack += near(p, 10, 51, 82) && y > picture.Height() / 2 ? 1 : 0;
            ++total;
        }
    }
    EXPECT_GT(sea, total * 3 / 4) << "the screen's background fills the window";
    EXPECT_GT(titleWhite, 300) << "the name shows above the middle";
    EXPECT_GT(barBack, 500) << "the bar shows below the middle";
}

TEST_F(Screenshot, TheOpenGlEsPathRendersTheSameIsland) {
    // setting goes to the game in ISLEWRIGHT_GL and also names the picture; context is the text
    // that the log of that run must contain.
    const struct {
        const char* setting;
        const char* context;
    } runs[] = {{"core", "(Core Profile)"}, {"es", "OpenGL ES 3."}};
    for (const auto& run : runs) {
        // Each run has its own folder, so the log read below can only speak of that run's context.
        // The pictures go to the fixture's folder instead, because they are compared after the
        // loop.
        const test_support::TempFolder folder;
        const std::filesystem::path picture = data / (std::string(run.setting) + ".png");
        const app_test::RunResult result =
            app_test::RunGame("--frames 120 --screenshot '" + picture.string() + "'", folder.Path(),
                              std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ISLEWRIGHT_GL=") +
                                  run.setting);
        ASSERT_EQ(result.status, 0) << run.setting;
        std::ifstream log(folder / "islewright.log");
        const std::string logged{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
        EXPECT_NE(logged.find("OpenGL context: "), std::string::npos) << logged;
        EXPECT_NE(logged.find(run.context), std::string::npos) << "the log names the context: " << logged;
    }
    const Picture core(data / "core.png");
    const Picture es(data / "es.png");
    ASSERT_TRUE(core.Loaded() && es.Loaded());
    // Both pictures are read at the same x and y below, so a smaller one would be read past its
    // end.
    ASSERT_EQ(core.Width(), es.Width());
    ASSERT_EQ(core.Height(), es.Height());
    long long difference = 0;
    int differingPixels = 0;
    for (int y = 0; y < core.Height(); ++y) {
        for (int x = 0; x < core.Width(); ++x) {
            int largest = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(core.At(x, y)[c] - es.At(x, y)[c]);
                difference += d;
                // The channel that differs most decides for the pixel, so a pixel counts once:
                // (10, 10, 10) against (10, 30, 10) adds 20 to the sum and one differing pixel.
                largest = std::max(largest, d);
            }
            differingPixels += largest > 16 ? 1 : 0;
        }
    }
    const int pixels = core.Width() * core.Height();
    // The two limits catch different faults. A shift of 3 in every channel passes the pixel count
    // but fails the mean, while a small patch that is drawn quite differently hardly moves the
    // mean and shows in the count.
    EXPECT_LT(static_cast<double>(difference) / (3.0 * pixels), 2.0) << "mean difference per channel";
    EXPECT_LT(differingPixels, pixels / 100) << "pixels that differ by more than 16 in a channel";
}

TEST_F(Screenshot, AFileThatCannotBeWrittenFailsTheRun) {
    const app_test::RunResult run = app_test::RunGame("--frames 1 --screenshot /no/such/folder/shot.png", data.Path(),
                                                      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.status, 1) << run.output;
}

TEST(ScreenshotCommandLine, NeedsFramesAndTheWindow) {
    std::string error;
    // Each refused line breaks one rule: no frame count, no window because of --headless, and no
    // file name after --screenshot.
    EXPECT_FALSE(app::ParseCommandLine({"--screenshot", "a.png"}, error));
    EXPECT_NE(error.find("--frames"), std::string::npos) << error;
    EXPECT_FALSE(app::ParseCommandLine({"--headless", "--frames", "3", "--screenshot", "a.png"}, error));
    EXPECT_FALSE(app::ParseCommandLine({"--frames", "3", "--screenshot"}, error));
    const auto line = app::ParseCommandLine({"--frames", "3", "--screenshot", "a.png"}, error);
    // The result is an optional, so it must hold a value before it is read below.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->frames, 3);
    EXPECT_EQ(line->screenshot, "a.png");
    EXPECT_FALSE(line->headless);
}

TEST(ScreenshotCommandLine, HeadlessRunsKeepTheirDefaultLength) {
    std::string error;
    const auto line = app::ParseCommandLine({"--headless"}, error);
    ASSERT_TRUE(line);
    // The parser leaves the count empty instead of filling in the default, so a caller can tell
    // whether --frames was given.
    EXPECT_FALSE(line->frames.has_value());
    EXPECT_EQ(app::DefaultHeadlessFrames, 600);
}

} // namespace
