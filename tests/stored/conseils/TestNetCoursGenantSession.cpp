#include "stored/NetBaseEcoleEssai.h"

#include "stored/conseils/NetCoursGenantSession.h"

#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/notation/PeriodeNotation.h"

#include <gtest/gtest.h>

namespace {

// The council sessions have no stored form yet: the base read into makes the same one.
uint32_t Session(TBasesEcole &AB) {
    TypeSessionConseil s{};
    s.Libelle = QStringLiteral("Conseils T1");
    s.NumeroPeriodeNotation = AB.Base->XiPeriodeNotation->TousLesNumeros().first();
    return AB.Base->XiSessionConseil->Creer(s);
}

} // namespace

TEST(NetCoursGenantSession, OctetsEtAllerRetour) {
    const TypeNetCoursGenantSession n{1, 2, 3, pcgAnnule};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + QByteArray(1, char(pcgAnnule)))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    const uint32_t session = Session(b);
    TypeCours c;
    b.Base->XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    const uint32_t cours = b.Base->XiCours->Creer(c);
    b.Base->XiCoursGenantSession->Creer(
        TypeCoursGenantSession{0, session, cours, pcgNonObligatoire});
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { Session(ACible); }).toStdString(),
              "");
}
