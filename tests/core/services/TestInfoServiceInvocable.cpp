#include "InterfacesEssai.h"

#include "core/services/InfoServiceInvocableAuto.h"

#include <gtest/gtest.h>

TEST(InfoServiceInvocable, Compile) {
    const auto d = InfoServiceInvocableAuto<IEssaiDisposition>();
    EXPECT_EQ(d->NombreMethodes(), 11);
}
