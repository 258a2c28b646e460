#pragma once
// The engine's four fixed, learned decision trees. Each node tests whether one
// feature is below a constant; a feature that is not a number fails the test.
// The positions in the records belong to the callers: the classifier's thirteen
// image features, corner puncturing's corner record and the shadow-segment record.

// Image class from the classifier's thirteen features: 1, 2 or 3 (the image
// category plus one: photograph, logo with blended edges, logo without them).
int decideImageClass(const float* features);

// Corner puncturing: true when the node is a corner (reads positions 0 to 16).
bool decideCorner(const double* features);

// Shadow detection: true when the region is a shadow segment (positions 0 to 41).
bool decideShadowSegment(const double* features);

// Shadow rejection: true when the dissolution of a shadow region is kept; mode
// chooses between the branches for modes 1 and 2 and for mode 0.
bool decideShadowSegmentReduced(const double* features, int mode);
