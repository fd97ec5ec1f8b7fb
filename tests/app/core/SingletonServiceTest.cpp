// A service made on first use: constructed, then set up, exactly once.
#include "app/core/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> creationLog;

class ProbeService : public Singleton<ProbeService> {
    // The constructor is private, so the base template needs this friendship to make the object.
    friend class Singleton<ProbeService>;
    ProbeService() { creationLog.push_back("constructor"); }

public:
    void Init() override { creationLog.push_back("Init"); }
    void Dispose() override {}
};

} // namespace

TEST(SingletonService, ConstructorThenInitExactlyOnce)
{
    ProbeService::ResetForTests();
    creationLog.clear();
    ProbeService& first = ProbeService::Instance();
    // The instance already exists here, so neither this call nor the second Instance() may add
    // another "constructor" or "Init" to the log.
    first.StartUp();
    ProbeService& second = ProbeService::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(creationLog, (std::vector<std::string>{"constructor", "Init"}));
}
