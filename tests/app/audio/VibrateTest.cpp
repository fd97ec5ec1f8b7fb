/*
 * Checks when the app asks the phone to vibrate, using a recording bridge that keeps each Java
 * call for inspection. A test installs the bridge first and then touches VibrateTools, because the
 * vibrator service is looked up once, when the instance is created. The cases cover the user's
 * setting, the reuse of the fetched service, cancelling and disposing, and the silent paths when
 * the bridge or the service is absent.
 */
#include "app/data/StoreFixture.h"

#include "support/CaseNames.h"

#include "app/audio/VibrateTools.h"
#include "engine/platform/RecordingAndroidBridge.h"

namespace {

using engine::AndroidBridge;
using engine::JavaArg;
using engine::RecordingAndroidBridge;

class VibrateToolsTest : public StoreFixture {
protected:
    // A phone with the vibrator service; the fake stays owned by the bridge slot.
    RecordingAndroidBridge* UseAndroidDevice()
    {
        auto device = RecordingAndroidBridge::AndroidDevice();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards. It
        // stays valid only while this device remains installed.
        RecordingAndroidBridge* raw = device.get();
        AndroidBridge::Install(std::move(device));
        return raw;
    }
};

struct VibrateCase {
    int setting;
    bool vibrates;
};

class VibrateSettingTest : public VibrateToolsTest, public ::testing::WithParamInterface<VibrateCase> {};

TEST_P(VibrateSettingTest, OnlyTheSettingOneVibrates)
{
    // Installed before the first Instance() call; a bridge that arrives later would record
    // nothing.
    RecordingAndroidBridge* device = UseAndroidDevice();
    UserDataManager::Instance().UpdateVibrate(GetParam().setting);
    VibrateTools::Instance().StartVibrate(20);
    auto calls = device->CallsTo("vibrator", "vibrate");
    if (!GetParam().vibrates) {
        EXPECT_TRUE(calls.empty());
        return;
    }
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 1u);
    // The single-duration form: one 64-bit argument, milliseconds.
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(calls[0].args[0]));
    EXPECT_EQ(std::get<std::int64_t>(calls[0].args[0]), 20);
}

INSTANTIATE_TEST_SUITE_P(Settings, VibrateSettingTest,
                         ::testing::Values(VibrateCase{0, false}, VibrateCase{1, true}, VibrateCase{2, false},
                                           VibrateCase{-1, false}),
                         [](const ::testing::TestParamInfo<VibrateCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // number goes through NumberName, which matters for -1. Setting 1
                             // gives "Setting1Vibrates".
                             return "Setting" + NumberName(info.param.setting) + (info.param.vibrates ? "Vibrates" : "Still");
                         });

TEST_F(VibrateToolsTest, TheServiceIsFetchedOnceFromTheCurrentActivity)
{
    RecordingAndroidBridge* device = UseAndroidDevice();
    // No setting is written first, so both calls rely on the fixture's starting value allowing
    // vibration.
    VibrateTools::Instance().StartVibrate(20);
    VibrateTools::Instance().StartVibrate(20);
    const auto& calls = device->Calls();
    // Three calls for the lookup (class, static field, service) and one for each of the two
    // vibrations; a second lookup would push the count to eight.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].target, AndroidBridge::PlayerClassName);
    EXPECT_EQ(calls[0].member, "FindClass");
    EXPECT_EQ(calls[1].member, "GetStatic");
    EXPECT_EQ(std::get<std::string>(calls[1].args.at(0)), "currentActivity");
    EXPECT_EQ(calls[2].target, "activity");
    EXPECT_EQ(calls[2].member, "getSystemService");
    EXPECT_EQ(std::get<std::string>(calls[2].args.at(0)), "vibrator");
    EXPECT_EQ(calls[3].member, "vibrate");
    EXPECT_EQ(calls[4].member, "vibrate");
}

TEST_F(VibrateToolsTest, CancelStopsTheVibratorAndDisposeDropsIt)
{
    RecordingAndroidBridge* device = UseAndroidDevice();
    VibrateTools::Instance().Cancel();
    EXPECT_EQ(device->CallsTo("vibrator", "cancel").size(), 1u);
    VibrateTools::Instance().Dispose();
    EXPECT_FALSE(VibrateTools::Instance().HasVibrator());
    VibrateTools::Instance().StartVibrate(20);
    // After Dispose this adds no bridge call, so the cancel count below stays at the 1 reached
    // before it.
    VibrateTools::Instance().Cancel();
    EXPECT_TRUE(device->CallsTo("vibrator", "vibrate").empty());
    EXPECT_EQ(device->CallsTo("vibrator", "cancel").size(), 1u);
}

TEST_F(VibrateToolsTest, WithoutABridgeNothingHappens)
{
    ASSERT_EQ(AndroidBridge::Current(), nullptr);
    VibrateTools::Instance().StartVibrate(20);
    VibrateTools::Instance().Cancel();
    EXPECT_FALSE(VibrateTools::Instance().HasVibrator());
    // A bridge installed later is not looked at: the service is fetched once, at creation.
    RecordingAndroidBridge* device = UseAndroidDevice();
    VibrateTools::Instance().StartVibrate(20);
    EXPECT_TRUE(device->Calls().empty());
}

TEST_F(VibrateToolsTest, APhoneWithoutTheServiceStaysSilent)
{
    // This phone has an activity but no vibrator registered, so the lookup gets as far as
    // getSystemService and finds nothing.
    auto device = std::make_unique<RecordingAndroidBridge>();
    device->SetStaticField(AndroidBridge::PlayerClassName, "currentActivity", "activity");
    RecordingAndroidBridge* raw = device.get();
    AndroidBridge::Install(std::move(device));
    VibrateTools::Instance().StartVibrate(20);
    EXPECT_FALSE(VibrateTools::Instance().HasVibrator());
    EXPECT_EQ(raw->CallsTo("activity", "getSystemService").size(), 1u);
    EXPECT_TRUE(raw->CallsTo("vibrator", "vibrate").empty());
}

} // namespace
