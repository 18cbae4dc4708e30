#pragma once

// Stand-in for a side's combo counter display until the battle HUD builds it: the hit
// resolution restarts it at the first hit of every combo of that side's fighter; it shows
// nothing yet.
class CComboDisplay {
public:
    void Restart() {}
};
