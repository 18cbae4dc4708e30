#pragma once

// Stand-ins for the menus the title opens that are not built yet (replays,
// music room, records, profiles, options): each shows the shared message window saying that the
// menu is not available yet and closes on decide, cancel or Esc.

#include <string>

#include "frontend/system/menu.h"

class MenuNotAvailable : public Menu {
public:
    // `name` is the menu's name as the title shows it.
    explicit MenuNotAvailable(const std::string& name);
    ~MenuNotAvailable() override;

    void Reset() override;
    bool Update() override;
    void Draw() override;

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};
