#pragma once

// Receives the whole percentages of the running stage (called on the worker thread).
class IPercentProgressCallback
{
public:
    virtual ~IPercentProgressCallback() = default;
    virtual void reportPercent(int percent) = 0;
};
