/*
 * Checks that an orientation comment's text is unique: creating the same text twice is refused,
 * while a different text gets a nonzero number.
 */
#include "school/eleves/CommentaireOrientation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CommentaireOrientation, TexteUnique) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiCommentaireOrientation &c = *base->XiCommentaireOrientation;
    c.Creer(TypeCommentaireOrientation{0, u"Passage en seconde"_s});
    EXPECT_THROW(c.Creer(TypeCommentaireOrientation{0, u"Passage en seconde"_s}),
                 EExceptionCreationImpossible);
    EXPECT_NE(c.Creer(TypeCommentaireOrientation{0, u"Redoublement"_s}), 0u);
}
