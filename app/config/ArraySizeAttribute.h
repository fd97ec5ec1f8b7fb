#pragma once
// Reserved for a fixed array size of a record field; no record carries it and
// nothing reads it.
struct ArraySizeAttribute {
    int Size = 0;
};
