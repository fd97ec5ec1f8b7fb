#pragma once
// Where the data folder's changes become lasting before a frame may show
// them. On the desktop a file is kept once it is written (the record's
// writer syncs it for power cuts). In a browser the data folder lives in
// memory and is copied into the page's persistent storage (IndexedDB) after
// every change: until the copy holds the last change, a new picture waits.
// The copy runs on its own; no frame blocks for it.
namespace engine {

class PersistentFolder {
public:
    // True when every change to the data folder is in lasting storage; else
    // starts (or goes on with) the copy and answers false.
    static bool ReadyToShow();
};

} // namespace engine
