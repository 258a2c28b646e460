#pragma once

#include <cstdint>

// The four export modes, in this order.
struct ExporterSettings
{
    int32_t cake_stack_mode = 2;
    int32_t eps_compatibility_mode = 1;
    int32_t shape_stroking_mode = 1;
    int32_t dxf_mode = 2;
};
