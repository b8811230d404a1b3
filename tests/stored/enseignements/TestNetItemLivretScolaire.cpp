/*
 * Checks that booklet items survive storage and that an item without a teaching is reported. The
 * round trip first creates a teaching through EnseignementLivret, because an item refers to one by
 * its row number; the second test leaves that reference at 0 on purpose.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetItemLivretScolaire.h"

#include "school/cours/MetaMatiere.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/ItemLivretScolaire.h"
#include "school/etablissement/Filiere.h"

#include <gtest/gtest.h>

namespace {

// A report-booklet teaching over the fixture's first stream and group of subjects.
uint32_t EnseignementLivret(TBaseEcoleEssai &ABase) {
    TypeEnseignementLivretScolaire e{};
    e.NumeroFiliere = PremiereFiliere(ABase);
    e.NumeroMetaMatiere = ABase.XiMetaMatiere->TousLesNumeros().value(0);
    return ABase.XiEnseignementLivretScolaire->Creer(e);
}

} // namespace

TEST(NetItemLivretScolaire, AllerRetour) {
    TBasesEcole b;
    const uint32_t e = EnseignementLivret(*b.Base);
    b.Base->XiItemLivretScolaire->Creer(
        TypeItemLivretScolaire{0, e, 2, QStringLiteral("Lire 😀"), QStringLiteral("D1.1")});
    // The second item takes a negative number and null strings, to cover the sign and the empty
    // texts beside the filled ones above.
    b.Base->XiItemLivretScolaire->Creer(TypeItemLivretScolaire{0, e, -1, QString(), QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The teaching is required.
TEST(NetItemLivretScolaire, SansEnseignement) {
    TBasesEcole cible(false);
    // The second field, 0, is the missing teaching; the error must name the table in which it was
    // looked for.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetItemLivretScolaire>(
        QStringLiteral("ITEMLIVRETSCOLAIRE"), {{1, 0, 1, QStringLiteral("Item"), QString()}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiEnseignementLivretScolaire")))
        << erreurs.toStdString();
}
