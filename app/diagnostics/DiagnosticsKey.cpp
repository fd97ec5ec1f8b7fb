/*
 * On the frame F12 goes down with the log enabled, flips the FPS overlay, if the owner has one.
 */
#include "app/diagnostics/DiagnosticsKey.h"

#include "app/diagnostics/FPS.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"

void DiagnosticsKey::Update()
{
    if (!engine::Input::GetKeyDown(engine::Key::F12) || !engine::Log::Enabled())
        return;
    if (FPS* overlay = Owner()->GetComponent<FPS>())
        overlay->SetEnabled(!overlay->Enabled());
}
