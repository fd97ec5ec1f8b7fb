#pragma once
// The empty base of every table record. A record derives from it, names its
// table with an ExcelInfo, its key field with a PrimeKeyAttribute, and lists its
// public fields in declaration order in Fields(), which is their order in the
// table file.
class BaseConfigure {};
