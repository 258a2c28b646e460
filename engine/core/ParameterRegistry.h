#pragma once
// Placeholder: the registry is built in its own step.

class ParameterRegistry {
public:
    int leaderWidth = 40;
};
