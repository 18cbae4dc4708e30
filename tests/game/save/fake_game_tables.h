#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/save/score_card_tables.h"

// Small stand-ins for the card tables (installed for the lifetime of the object) and the CSV
// tables that the saved data read (written into the current folder by WriteTables).
class FakeGameTables : public IScoreCardTables {
public:
    FakeGameTables() {
        AddCommon(1, "Common One", 1, 15);
        AddCommon(2, "Common Two", 2, 1);
        AddCommon(3, "Common Three", 1, 1);
        AddOwn(0, 100, "Vantor Shot", 1, {{101, 1}, {102, 9}, {0, 0}});
        AddOwn(0, 101, "Vantor Orb", 1, {});
        AddOwn(0, 102, "Vantor Beam", 2, {});
        AddOwn(0, 200, "Vantor Spell", 3, {});
        AddOwn(1, 100, "Quessa Cut", 1, {});
        tables["data/csv/vantor/deck.csv"] = {{"100", "100", "101", "1", "1", "9", "200", "3"}};
        tables["data/csv/vantor/story.csv"] = {
            {"2"}, {"0", "quessa", "2"}, {"100", "101", "102", "103", "0"}, {"200", "150", "150", "151", "0"},
            {"0", "nosuch", "1"}, {"5", "6", "7", "8", "0"}};
        tables["data/csv/quessa/deck.csv"] = {{"100"}};
        SetScoreCardTables(this);
    }
    ~FakeGameTables() override { SetScoreCardTables(nullptr); }

    // Writes every table as a CSV file below the current folder.
    void WriteTables() const {
        for (const auto& [path, rows] : tables) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            for (const std::vector<std::string>& row : rows) {
                for (size_t i = 0; i < row.size(); ++i)
                    file << (i ? "," : "") << row[i];
                file << "\n";
            }
        }
    }

    // With freshCommonList set each call hands out a new copy and frees the last one, as a table
    // built afresh at every call does.
    const ScoreCardList& CommonCards() override {
        if (!freshCommonList)
            return common;
        served = std::make_unique<ScoreCardList>(common);
        return *served;
    }
    bool freshCommonList = false;
    std::unique_ptr<ScoreCardList> served;
    bool LoadCharacterCards(int32_t character, ScoreCardList& out) override {
        auto found = own.find(character);
        out = found == own.end() ? ScoreCardList{} : found->second;
        return found != own.end();
    }

    void AddCommon(int32_t id, const std::string& name, uint16_t rarity, int32_t linked) {
        ScoreCard& card = common[id];
        card.id = id;
        card.name = name;
        card.rarity = rarity;
        card.linkedCharacter = linked;
    }
    void AddOwn(int32_t character, int32_t id, const std::string& name, uint16_t rarity,
                std::vector<std::pair<uint16_t, uint8_t>> related) {
        ScoreCard& card = own[character][id];
        card.id = id;
        card.name = name;
        card.rarity = rarity;
        for (size_t i = 0; i < related.size() && i < 3; ++i) {
            card.relatedCard[i] = related[i].first;
            card.relatedChance[i] = related[i].second;
        }
    }

    ScoreCardList common;
    std::map<int32_t, ScoreCardList> own;
    std::map<std::string, std::vector<std::vector<std::string>>> tables;
};
