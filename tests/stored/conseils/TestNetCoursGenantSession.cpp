/*
 * Fixes the byte layout of a row that links a session, a course and a genre, then sends one
 * through a write and a read of a whole base.
 */
#include "stored/conseils/SessionConseilEssai.h"

#include "stored/conseils/NetCoursGenantSession.h"

#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/notation/PeriodeNotation.h"

#include <gtest/gtest.h>

namespace {} // namespace

TEST(NetCoursGenantSession, OctetsEtAllerRetour) {
    const TypeNetCoursGenantSession n{1, 2, 3, pcgAnnule};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + QByteArray(1, char(pcgAnnule)))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    const uint32_t session = SessionConseilEssai(b);
    TypeCours c;
    b.Base->XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    const uint32_t cours = b.Base->XiCours->Creer(c);
    // Session and course are made first, as the row holds their numbers; the genre differs from
    // the one in the byte check.
    b.Base->XiCoursGenantSession->Creer(
        TypeCoursGenantSession{0, session, cours, pcgNonObligatoire});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
