/*
 * Plays an advert from loading to closing under different faults and compares the events, joined
 * into one string, with the expected story. The presenter stands in for the player and closes the
 * card at once, watched or not. Events arrive only as frames run, so the test runs frames after
 * loading and again after showing.
 */
#include <gtest/gtest.h>

#include "device/TestDevice.h"

namespace device {
namespace {

TEST(Adverts, EachShowingTellsItsStoryInOrder) {
    const struct {
        Faults faults;
        bool watched;
        const char* story;
    } cases[] = {
        {{}, true, "loaded opened rewarded closed "},
        {{}, false, "loaded opened closed "},
        {{.advertShow = {.fail = true}}, true, "loaded failedToShow "},
        {{.advertLoad = {.fail = true}}, true, "failedToLoad failedToShow "},
        {{.advertLoad = {.never = true}}, true, "failedToShow "},
    };
    for (const auto& row : cases) {
        TestDevice device;
        device->Faults() = row.faults;
        device->Adverts().Initialize("app");
        device->Adverts().SetPresenter([&](float, std::function<void(bool)> close) {
            EXPECT_TRUE(device->Adverts().IsShowing());
            close(row.watched);
            EXPECT_FALSE(device->Adverts().IsShowing()) << "the card has gone, though the game hears it later";
            // A second close must change nothing: in the unwatched case it would otherwise add a
            // reward.
            close(true);
        });
        std::string story;
        const auto note = [&](const char* event) {
            return [&story, event](const auto&...) { (story += event) += ' '; };
        };
        auto advert = device->Adverts().Load("unit", {note("loaded"), note("failedToLoad"), note("opened"),
                                                      note("failedToShow"), note("rewarded"), note("closed")});
        // Even a load that fails at once is not reported from inside Load.
        EXPECT_EQ(story, "");
        device.Frames();
        advert->Show();
        EXPECT_FALSE(advert->IsLoaded());
        // The advert is dropped before its events are delivered, and they must still arrive.
        advert.reset();
        device.Frames();
        EXPECT_EQ(story, row.story);
    }
}

}  // namespace
}  // namespace device
