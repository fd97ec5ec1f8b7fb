#pragma once
// A row of the floating-text list: the text itself; choosing it stores TextID.
#include "app/config/TextConfigure.h"
#include "app/screens/lists/ListItem.h"

class TextItem : public ListItem {
public:
    TextItem(engine::SceneObject* obj, const TextConfigure& config, CallBack callBack);
};
