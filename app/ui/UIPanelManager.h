#pragma once
// Opens, closes and destroys panels by PanelType. The first opening of a type
// looks it up in the panel registry, creates its logic object by class name
// (which builds and opens the view) and keeps it; later openings show the
// existing view again. Screens never create panels themselves.
//
// A disposed logic object is freed at the end of the frame, not at once: the
// call that disposed it may still be running inside its view (a close button
// of a Destroy panel).
#include "app/core/Singleton.h"
#include "app/ui/BaseLogic.h"
#include "app/ui/PanelType.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class PanelConfigScriptObject;

class UIPanelManager : public Singleton<UIPanelManager> {
public:
    void Init() override;
    void OpenPanel(PanelType panelType);
    void ClosePanel(PanelType panelType);
    void DestroyPanel(PanelType panelType);
    // ForeceRefresh on every live panel, in the order they were opened.
    void RefreshLanguage();
    void ClearDic();
    void Dispose() override;

    // The live logic of a type, or nullptr.
    BaseLogic* GetLogic(PanelType panelType) const;
    // The shown panel drawn above all others (highest layer, last among its
    // siblings), leaving out the given types; none when no other is shown.
    std::optional<PanelType> TopPanel(std::initializer_list<PanelType> leftOut = {}) const;

private:
    friend class Singleton<UIPanelManager>;
    UIPanelManager() = default;

    static void Retire(std::unique_ptr<BaseLogic> logic);

    // In opening order, which RefreshLanguage and ClearDic follow.
    std::vector<std::pair<PanelType, std::unique_ptr<BaseLogic>>> panelDic;
    PanelConfigScriptObject* panelConfigScript = nullptr;
};
