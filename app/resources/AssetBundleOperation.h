#pragma once
// The base of the asset loader's operations. The first three operations are the
// resumable-task protocol, so a task can wait on an operation:
//   while (operation->MoveNext()) co_await engine::NextFrame{};
class AssetBundleOperation {
public:
    virtual ~AssetBundleOperation() = default;

    // True while the operation is not done.
    virtual bool MoveNext() { return !IsDone(); }
    // Always none: an operation yields nothing while it runs.
    virtual const void* Current() const { return nullptr; }
    virtual void Reset() {}

    // The per-frame step.
    virtual void Update() = 0;
    virtual bool IsDone() = 0;
    // Stops and forgets the running request.
    virtual void Dispose() = 0;
    // Dispose, then forget the result and every handler.
    virtual void Release() = 0;
};
