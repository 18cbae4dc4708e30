/*
 * Pins the lookups that turn character, weather, music and data ids into names, stages, tracks and
 * effects, by comparing chosen rows with literal values. Rows at the edges of a range show where a
 * rule changes or where an id stops being known.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "game/id_maps.h"
#include "game/match_settings.h"

TEST(IdMaps, CharacterTables) {
    BuildIdMaps();
    struct Case {
        int32_t id;
        const char* name;
        int stage, bgm;
    };
    for (const Case& c : {Case{0, "vantor", 10, 40}, Case{6, "zaphine", 16, 17}, Case{11, "pirrel", 3, 21},
                          Case{12, "bellweth", 2, 22}, Case{15, "hollen", 31, 30}, Case{19, "kitterby", 31, 34},
                          Case{21, "gorbul", 38, 35}}) {
        EXPECT_STREQ(GetCharacterName(c.id), c.name);
        EXPECT_EQ(GetCharacterStage(c.id), c.stage) << c.name;
        EXPECT_EQ(GetCharacterBgm(c.id), c.bgm) << c.name;
        EXPECT_EQ(FindCharacterId(c.name), c.id);
    }
    std::set<std::string> names;
    for (int32_t id = 0; id < kCharacterIdCount; ++id) {
        // Id 20 has an empty name and is left out, so 22 ids give 21 names. Two fighters sharing a
        // folder would make the set smaller.
        if (id != 20)
            names.insert(GetCharacterName(id));
    }
    EXPECT_EQ(names.size(), 21u) << "every fighter has its own folder";
    EXPECT_STREQ(GetCharacterName(20), "");
}

TEST(IdMaps, FindCharacterIdIgnoresCaseAndUnknownNamesGiveZero) {
    EXPECT_EQ(FindCharacterId("QuEsSa"), 1);
    // The answer for an unknown name is also the id of "vantor", so a caller cannot tell the two
    // apart by the result alone.
    EXPECT_EQ(FindCharacterId("nobody"), 0);
    EXPECT_EQ(FindCharacterId(""), 0);
}

// A test program names its own fighter outside the game's ids; no game id, nor the random pick,
// can be renamed that way, so a test's fighter never poses as one of the roster.
TEST(IdMaps, AnExtraCharacterTakesOnlyAnIdOutsideTheGames) {
    // Tries a fighter in the middle, the nameless id 20, the last game id and a negative one; each
    // call must leave the tables as they were.
    for (int32_t id : {14, 20, 21, -1})
        NameExtraCharacter(id, "impostor", 1, 1);
    EXPECT_STREQ(GetCharacterName(14), "morwick");
    EXPECT_STREQ(GetCharacterName(20), "");
    EXPECT_EQ(FindCharacterId("impostor"), 0);
    EXPECT_FALSE(IsFighterId(20));

    NameExtraCharacter(30, "extrafighter", 7, 9);
    EXPECT_STREQ(GetCharacterName(30), "extrafighter");
    EXPECT_EQ(FindCharacterId("ExtraFighter"), 30);
    EXPECT_EQ(GetCharacterStage(30), 7);
    EXPECT_EQ(GetCharacterBgm(30), 9);
    EXPECT_TRUE(IsFighterId(30)) << "its replays and network matches hold";
    // Naming id 30 opens that id alone, not its neighbour.
    EXPECT_FALSE(IsFighterId(31));
    EXPECT_STREQ(GetCharacterName(31), "");
}

TEST(IdMaps, WeatherNoticeIds) {
    struct Case {
        int32_t weather, effect;
    };
    // The rows up to 9 fit 100 + 10 * weather, and those from 10 fit 110 + 10 * weather: 9 gives
    // 190 but 10 gives 210. Weathers outside 0 to 21 give 0, meaning no effect.
    for (const Case& c : {Case{0, 100}, Case{9, 190}, Case{10, 210}, Case{21, 320}, Case{22, 0}, Case{-1, 0}})
        EXPECT_EQ(GetWeatherInfoEffect(c.weather), c.effect) << c.weather;
}

TEST(IdMaps, QuietTracks) {
    BuildIdMaps();
    for (int n = 0; n <= 30; ++n) {
        char path[32];
        std::snprintf(path, sizeof path, "data/bgm/st%02d.ogg", n);
        // Tracks 7 to 9 and 23 to 30 are the loud ones, so both gaps in the rule are walked over.
        bool quiet = n <= 6 || (n >= 10 && n <= 22);
        EXPECT_EQ(IsQuietBgm(path), quiet) << path;
    }
    EXPECT_TRUE(IsQuietBgm("DATA/BGM/OP.OGG"));
    // The whole path has to match; sharing the start "op" with a quiet track is not enough.
    EXPECT_FALSE(IsQuietBgm("data/bgm/op2.ogg"));
    EXPECT_FALSE(IsQuietBgm(nullptr));
}

TEST(IdMaps, DataVersionFollowsTheSiblingFlag) {
    SetSiblingDataMissing(0);
    EXPECT_EQ(GetDataVersionId(), 210u);
    SetSiblingDataMissing(1);
    // This is the same 210 with 65536 added, so the two data sets differ in one high bit.
    EXPECT_EQ(GetDataVersionId(), 65746u);
    uint8_t a[16], b[16];
    MakeHandshakeId(a);
    MakeHandshakeIdNoSibling(b);
    EXPECT_NE(std::memcmp(a, b, 16), 0);
}
