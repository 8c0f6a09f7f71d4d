// The root of every game type. Plain construction leaves every field zero,
// empty or none; a type's `build` function makes a ready object.
#pragma once

struct TObject {
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;
};
