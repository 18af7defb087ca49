#pragma once

#include "Classes/Page.h"

namespace nightlanterns {

// Eight other applications. Which store page a tap opens is the host's business.
class MoreApps final : public Screen<MoreApps, Page> {
public:
    MoreApps();

private:
    static void goLink(int entry);
};

}  // namespace nightlanterns
