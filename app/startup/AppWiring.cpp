/*
 * Runs the component, panel class and service registrations in one call.
 */
#include "app/startup/AppWiring.h"

#include "app/startup/AppComponents.h"
#include "app/startup/PanelClassTable.h"
#include "app/startup/ServiceWiring.h"

void WireApp()
{
    RegisterAppComponents();
    RegisterPanelClasses();
    WireServices();
}
