#pragma once
// dxflib's group writer, sending every group to a stream of ours. dxflib's own ASCII
// writer keeps its file stream private, so write and close errors could not be seen,
// and it formats integers with the process locale. This one formats every number in
// the "C" locale, in the same layout as the library (group code right-aligned in three
// columns, reals with up to 16 decimals and at least one), and leaves the stream's
// state to the caller.

#include <dxflib/dl_writer_ascii.h>

#include <ostream>
#include <string>

class DxfStreamWriter : public DL_WriterA
{
public:
    DxfStreamWriter(std::ostream& out, DL_Codes::version version);

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char* value) const override;
    void dxfString(int gc, const std::string& value) const override;

    // Text of a real as it appears in the file.
    static std::string formatReal(double value);

private:
    void group(int gc, const std::string& value) const;

    std::ostream& out_;
};
