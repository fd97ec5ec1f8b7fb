/*
 * Holds one callback and runs it from Step on an Escape press; with none set the press does
 * nothing.
 */
#include "engine/app/BackButton.h"

#include "engine/platform/Input.h"

namespace engine {

void BackButton::SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

void BackButton::Step()
{
    if (handler_ && Input::GetKeyDown(Key::Escape))
        handler_();
}

} // namespace engine
