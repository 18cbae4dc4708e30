// The timeline scripts and their pictures: the opening (which the title also plays after the
// logo) and a staff roll for every fighter's story (titled with the fighter's name) and the test
// fighter's. The opening shows, in time with its music, a dusk sky filling in, stars drifting,
// clouds scrolling, the sun rising, a gear turning, a twinkling spark and the game's name zooming
// in; half way the tempo doubles and the name pulses on the faster beat; then everything fades out
// to the title backdrop.
#include <string>
#include <vector>

#include "game/id_maps.h"
#include "tools/datakit/content_registry.h"

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGold = 0xFFE8D070u;

void DrawCentredText(Canvas& canvas, int32_t y, const std::string& text, int32_t scale, uint32_t color) {
    canvas.DrawText((canvas.Width() - Canvas::TextWidth(text, scale)) / 2, y, text, scale, color);
}

Picture Sky() {
    Canvas canvas(640, 480);
    canvas.VerticalGradient(0, 0, 640, 480, 0xFF081030u, 0xFFD07040u);
    return canvas.GetPicture();
}

// Stars on a clear picture, scrolled down through its wrap.
Picture Stars() {
    Canvas canvas(640, 480, kClear);
    uint32_t seed = 7;
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const auto x = static_cast<int32_t>((seed >> 8) % 640);
        seed = seed * 1664525u + 1013904223u;
        const auto y = static_cast<int32_t>((seed >> 8) % 480);
        canvas.FillRect(x, y, 2 + i % 2, 2 + i % 2, i % 3 == 0 ? 0xFFFFF0B0u : 0xFFC0D0FFu);
    }
    return canvas.GetPicture();
}

// A band of clouds as wide as the screen, scrolled sideways through its wrap.
Picture Clouds() {
    Canvas canvas(640, 160, kClear);
    for (int i = 0; i < 8; ++i) {
        const int32_t x = 40 + i * 80;
        const int32_t y = 90 + (i % 3) * 14;
        canvas.FillCircle(x, y, 34 + (i % 2) * 10, 0xE0F0E0F0u);
        canvas.FillCircle(x + 30, y + 12, 26, 0xE0FFFFFFu);
    }
    canvas.FillRect(0, 120, 640, 40, 0xE0F0E0F0u);
    return canvas.GetPicture();
}

Picture Sun() {
    Canvas canvas(128, 128, kClear);
    canvas.FillCircle(64, 64, 60, 0x60FFC040u);
    canvas.FillCircle(64, 64, 44, 0xFFFFE090u);
    return canvas.GetPicture();
}

Picture Gear() {
    Canvas canvas(160, 160, kClear);
    canvas.FillGear(80, 80, 72, 14, 0xFFB8A070u);
    canvas.FillRect(76, 12, 8, 30, 0xFFE04020u);  // a mark so the turning shows
    return canvas.GetPicture();
}

// The two frames of the spark: a small cross and a large one.
Picture Spark(bool large) {
    Canvas canvas(48, 48, kClear);
    const int32_t arm = large ? 22 : 10;
    canvas.FillRect(24 - arm, 22, 2 * arm, 4, kWhite);
    canvas.FillRect(22, 24 - arm, 4, 2 * arm, kWhite);
    canvas.FillCircle(24, 24, large ? 6 : 3, kWhite);
    return canvas.GetPicture();
}

Picture Name() {
    Canvas canvas(512, 80, kClear);
    DrawCentredText(canvas, 4, "SKYVAULT", 10, kWhite);
    return canvas.GetPicture();
}

// Sprite ids: 1 the backdrop colour, 2 sky, 3 stars, 4 clouds, 5 sun, 6 gear, 7 spark, 8 name.
// Tempo 120 (a beat is 500 ms) up to beat 16 (8 s), then 240 (250 ms) to the end at beat 28
// (11 s). The music starts on beat 1.
constexpr const char* kOpening = R"(# The opening: a dusk sky, its stars and clouds, the sun and the game's name.
bgm:data/bgm/op.ogg
play:1
# 1: a plain rectangle that turns from black to deep blue while the music starts.
rect:1,640,480,0,0,1
alpha:1,0,0,255,9
r:1,0,0,0,9
g:1,0,0,0,9
b:1,0,0,0,9
r:1,1,3,16,0
g:1,1,3,24,0
b:1,1,3,64,0
# 2: the sky fills in.
pic:2,data/scene/opening/sky.bmp,3,0,1
alpha:2,2,4,255,1
# 3: stars, added to the sky, drift down.
pic:3,data/scene/opening/stars.bmp,0,0,2
alpha:3,3,2,220,0
v:3,3,24,-480,0
# 4: clouds along the bottom edge drift to the left.
pic:4,data/scene/opening/clouds.bmp,0,2,1
y:4,0,0,480,9
alpha:4,4,2,255,0
u:4,4,20,1280,0
# 5: the sun rises and swells.
pic:5,data/scene/opening/sun.bmp,3,1,2
x:5,0,0,470,9
y:5,0,0,560,9
alpha:5,4,1,255,0
y:5,4,6,170,2
sx:5,10,2,1.4,1
sy:5,10,2,1.4,1
# 6: a gear turns in the corner.
pic:6,data/scene/opening/gear.bmp,3,1,1
x:6,0,0,110,9
y:6,0,0,380,9
alpha:6,6,2,200,0
angle:6,6,20,540,0
# 7: a spark twinkles (two frames, a quarter second each).
pic:7,data/scene/opening/spark0.bmp,3,1,2
pic:7,data/scene/opening/spark1.bmp,3,1,2
interval:7,250
x:7,0,0,470,9
y:7,0,0,170,9
alpha:7,8,1,255,0
# 8: the name zooms in and turns gold.
pic:8,data/scene/opening/name.bmp,3,1,1
x:8,0,0,320,9
y:8,0,0,250,9
sx:8,0,0,4,9
sy:8,0,0,4,9
alpha:8,10,2,255,0
sx:8,10,4,1,2
sy:8,10,4,1,2
b:8,12,4,112,0
g:8,12,4,208,0
# Double time: the name pulses on every second beat, the spark moves over to it.
bpm:16,240
sx:8,16,1,1.2,2
sx:8,17,1,1,1
sx:8,18,1,1.2,2
sx:8,19,1,1,1
sx:8,20,1,1.2,2
sx:8,21,1,1,1
x:7,16,4,470,0
x:7,20,4,170,0
y:7,16,8,220,2
# Everything fades out to the title.
alpha:2,24,4,0,0
alpha:3,24,4,0,0
alpha:4,24,4,0,0
alpha:5,24,4,0,0
alpha:6,24,4,0,0
alpha:7,24,4,0,0
alpha:8,24,4,0,0
alpha:1,24,4,0,0
end:28
)";

// The lines of a staff roll, top to bottom.
std::vector<std::string> CreditLines(const std::string& storyTitle) {
    return {"SKYVAULT",
            storyTitle,
            "",
            "FIGHTERS",
            "VANTOR",
            "QUESSA",
            "LIRROW",
            "NIMBEL",
            "",
            "THE GAME",
            "THE SKYVAULT",
            "DEVELOPERS",
            "",
            "STAND-IN DATA",
            "DRAWN AND COMPOSED",
            "BY THE DATA KIT",
            "",
            "THANK YOU FOR PLAYING"};
}

Picture CreditLine(const std::string& text, bool heading) {
    Canvas canvas(512, 32, kClear);
    DrawCentredText(canvas, 5, text, 3, heading ? kGold : kWhite);
    return canvas.GetPicture();
}

// A staff roll: a dim band over the ending, and the credit lines rising through it two beats
// apart, each crossing the screen in eight beats (tempo 120). It tells the ending script to go
// on (notify) when the last line is up, and ends a little later.
std::string StaffRollScript(const std::string& folder, const std::vector<std::string>& lines) {
    std::string script = "# The staff roll of the " + folder +
                         " story.\n"
                         "bgm:data/bgm/op.ogg\n"
                         "play:0\n"
                         "rect:1,640,480,0,0,1\n"
                         "r:1,0,0,0,9\ng:1,0,0,0,9\nb:1,0,0,0,9\n"
                         "alpha:1,0,2,128,0\n";
    int beat = 2;
    for (size_t i = 0; i < lines.size(); ++i, beat += 2) {
        if (i != 1 && lines[i].empty())
            continue;  // a gap
        const std::string id = std::to_string(10 + i);
        const std::string name = i == 1 ? folder + "_title" : "credit" + std::to_string(i);
        script += "pic:" + id + ",data/scene/staffroll/" + name + ".bmp,3,1,1\n";
        script += "x:" + id + ",0,0,320,9\ny:" + id + ",0,0,500,9\n";
        script += "alpha:" + id + "," + std::to_string(beat) + ",0,255,9\n";
        script += "y:" + id + "," + std::to_string(beat) + ",8,-20,0\n";
    }
    const int lastUp = beat + 4;
    script += "alpha:1," + std::to_string(lastUp) + ",2,0,0\n";
    script += "notify:" + std::to_string(lastUp) + "\n";
    script += "end:" + std::to_string(lastUp + 4) + "\n";
    return script;
}

}  // namespace

DATAKIT_CONTENT(Timelines) {
    builder.AddText(Archive::A, "data/scene/opening/opening.cv0", kOpening);
    builder.AddPicture(Archive::A, "data/scene/opening/sky.cv2", Sky(), 24, true);
    builder.AddPicture(Archive::A, "data/scene/opening/stars.cv2", Stars(), 32, true);
    builder.AddPicture(Archive::A, "data/scene/opening/clouds.cv2", Clouds(), 32, true);
    builder.AddPicture(Archive::A, "data/scene/opening/sun.cv2", Sun(), 32, true);
    builder.AddPicture(Archive::A, "data/scene/opening/gear.cv2", Gear(), 32, true);
    builder.AddPicture(Archive::A, "data/scene/opening/spark0.cv2", Spark(false), 32, true);
    builder.AddPicture(Archive::A, "data/scene/opening/spark1.cv2", Spark(true), 32, true);
    builder.AddPicture(Archive::A, "data/scene/opening/name.cv2", Name(), 32, true);

    const std::vector<std::string> common = CreditLines("");
    for (size_t i = 0; i < common.size(); ++i) {
        if (i == 1)
            continue;  // each story's own title
        if (common[i].empty())
            continue;
        const bool heading = i == 0 || common[i - 1].empty();
        builder.AddPicture(Archive::A, "data/scene/staffroll/credit" + std::to_string(i) + ".cv2",
                           CreditLine(common[i], heading), 32, true);
    }
    const auto addStaffRoll = [&builder, &common](const std::string& folder, const std::string& title) {
        builder.AddPicture(Archive::A, "data/scene/staffroll/" + folder + "_title.cv2", CreditLine(title, true), 32,
                           true);
        builder.AddText(Archive::A, "data/scene/staffroll/staffroll_" + folder + ".cv0",
                        StaffRollScript(folder, common));
    };
    for (int32_t id = 0; id < kCharacterIdCount; ++id) {
        const std::string folder = GetCharacterName(id);
        if (folder.empty())
            continue;
        std::string title = "THE STORY OF " + folder;
        for (char& c : title)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        addStaffRoll(folder, title);
    }
    addStaffRoll("testfighter", "THE STORY OF THE TEST FIGHTER");
}
