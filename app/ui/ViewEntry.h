#pragma once
// One line of a view's table of what it reads from its template: a named
// child it keeps in a weak handle, a button whose click calls one of its
// methods, or both. BasePanel applies a view's table (BasePanel::Children) to
// the template's PanelContainer before OnAwaken; a test reads every view's
// table against its template, so a child renamed on one side fails a test
// instead of logging at run time.
//
//   std::span<const ViewEntry> SettingPanel::Children() const
//   {
//       static const ViewEntry table[] = {
//           ViewEntry::Child("VersionText", &SettingPanel::versionText),
//           ViewEntry::Click("CloseBtn", &SettingPanel::OnHandleCloseBtn),
//           ViewEntry::Button("SoundBtn", &SettingPanel::soundBtn, &SettingPanel::OnHandleSoundBtn),
//       };
//       return table;
//   }
#include "app/ui/PanelContainer.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

// Calls `handler` of `view` on every click of `button`, while the view lives.
template <class View>
void BindClick(engine::Button& button, View& view, void (View::*handler)())
{
    engine::Handle<View> self(&view);
    button.AddClickListener([self, handler] {
        if (View* alive = self.Get())
            (alive->*handler)();
    });
}

class ViewEntry {
public:
    // The child listed as `itemName`, kept in the view's handle `member`.
    template <class View, class T>
    static ViewEntry Child(const char* itemName, engine::Handle<T> View::*member)
    {
        return ViewEntry(itemName, [itemName, member](engine::Tracked* view, const PanelContainer& container) {
            T* found = container.Get<T>(itemName);
            if (view)
                static_cast<View*>(view)->*member = found;
            return found != nullptr;
        });
    }

    // The button listed as `itemName`, whose click calls `handler`.
    template <class View>
    static ViewEntry Click(const char* itemName, void (View::*handler)())
    {
        return ViewEntry(itemName, [itemName, handler](engine::Tracked* view, const PanelContainer& container) {
            engine::Button* button = container.Get<engine::Button>(itemName);
            if (button && view)
                BindClick(*button, *static_cast<View*>(view), handler);
            return button != nullptr;
        });
    }

    // The button listed as `itemName`, kept in `member` and bound to `handler`.
    template <class View>
    static ViewEntry Button(const char* itemName, engine::Handle<engine::Button> View::*member,
                            void (View::*handler)())
    {
        return ViewEntry(itemName, [itemName, member, handler](engine::Tracked* view, const PanelContainer& container) {
            engine::Button* button = container.Get<engine::Button>(itemName);
            if (view) {
                static_cast<View*>(view)->*member = button;
                if (button)
                    BindClick(*button, *static_cast<View*>(view), handler);
            }
            return button != nullptr;
        });
    }

    const std::string& ItemName() const { return itemName; }

    // Reads the entry into `view` (the object whose table it is); false, with
    // the container's logged error, when the template lacks it.
    bool ApplyTo(engine::Tracked& view, const PanelContainer& container) const { return read(&view, container); }
    // Whether the container lists the entry's child as the right kind of object.
    bool FoundIn(const PanelContainer& container) const { return read(nullptr, container); }

private:
    using Reader = std::function<bool(engine::Tracked* view, const PanelContainer& container)>;

    ViewEntry(const char* name, Reader reader) : itemName(name), read(std::move(reader)) {}

    std::string itemName;  // the name the template's PanelContainer lists
    Reader read;           // finds the child; stores or binds it when given a view
};
