/*
 * Checks that the text of a standard opinion is unique: repeating it is refused at creation, while
 * a different text is accepted and receives a non-zero number.
 */
#include "school/enseignements/AvisOrientation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AvisOrientation, TexteUnique) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiAvisOrientation &a = *base->XiAvisOrientation;
    a.Creer(TypeAvisOrientationStandard{0, u"Favorable"_s});
    EXPECT_THROW(a.Creer(TypeAvisOrientationStandard{0, u"Favorable"_s}),
                 EExceptionCreationImpossible);
    EXPECT_NE(a.Creer(TypeAvisOrientationStandard{0, u"Réservé"_s}), 0u);
}
