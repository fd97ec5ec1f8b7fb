#pragma once
// The base of records kept by the enciphered JSON store (JsonDataTool). A
// stored record derives from IData, sets its new-record values in its
// no-argument constructor, keeps its persisted values in public fields and
// lists them once, in declaration order, in a static Fields()
// (engine/core/Fields.h). IData itself adds no member.
class IData {
public:
    IData() = default;
};
