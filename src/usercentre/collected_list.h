#pragma once

#include "usercentre/page.h"

namespace usercentre {

/// Lists the personal information that the app keeps and sends.
class MyCollectInfoSence : public ui::ScreenOf<MyCollectInfoSence, Page> {
public:
    bool init() override;
};

}  // namespace usercentre
