/*
 * Checks that windows registered by name are found in any case, and that they leave the registry
 * both when they are destroyed and when they are removed.
 */
#include "platform/formregistry.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tallimar;

TEST(FormRegistryTest, FindsWindowsByNameInAnyCaseUntilTheyAreDestroyed) {
    FormRegistry forms;
    auto main = std::make_unique<QObject>();
    auto floors = std::make_unique<QObject>();
    forms.add(QStringLiteral("FrmMain"), main.get());
    forms.add(QStringLiteral("FrmFloors"), floors.get());

    EXPECT_TRUE(forms.isLoaded(QStringLiteral("frmmain")));
    EXPECT_EQ(forms.find(QStringLiteral("FRMFLOORS")), floors.get());
    EXPECT_FALSE(forms.isLoaded(QStringLiteral("FrmUserInfo")));

    // No remove() is called here: the registry has to notice the destruction itself, or it would
    // hand out a dangling pointer.
    floors.reset();
    EXPECT_FALSE(forms.isLoaded(QStringLiteral("FrmFloors")));
    // The other way out: the object is still alive and is forgotten by its pointer.
    forms.remove(main.get());
    EXPECT_FALSE(forms.isLoaded(QStringLiteral("FrmMain")));
}
