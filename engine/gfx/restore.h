#pragma once

// An object whose device resources must be given up before a device reset and rebuilt after it.
class IRestore {
public:
    virtual ~IRestore() = default;
    virtual void OnLostDevice() = 0;
    virtual void OnResetDevice() = 0;
};
