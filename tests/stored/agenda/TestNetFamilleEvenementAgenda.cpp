#include "stored/NetBaseEcoleEssai.h"

#include "stored/agenda/NetFamilleEvenementAgenda.h"

#include "school/agenda/FamilleEvenementAgenda.h"

#include <gtest/gtest.h>

namespace {

QList<TypeFamilleEvenementAgenda> Familles(const TBaseEcoleEssai &ABase) {
    QList<TypeFamilleEvenementAgenda> r;
    for (const uint32_t n : ABase.XiFamilleEvenementAgenda->TousLesNumeros())
        r.append(*ABase.XiFamilleEvenementAgenda->GetArticleExistant(n));
    return r;
}

} // namespace

TEST(NetFamilleEvenementAgenda, AllerRetour) {
    TBasesEcole b;
    b.Base->XiFamilleEvenementAgenda->Creer(
        TypeFamilleEvenementAgenda{0, OCFEA_Utilisateur, QStringLiteral("Sorties 😀"), 0x123456});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Every base gets the establishment's family once: made when absent, and a user family of its
// label is given the origin rather than doubled.
TEST(NetFamilleEvenementAgenda, FamilleDeLEtablissement) {
    const QString etablissement = QStringLiteral("Etablissement");
    {
        TBasesEcole cible(false);
        EXPECT_EQ(cible.Lire(QByteArray()), QString());
        const QList<TypeFamilleEvenementAgenda> f = Familles(*cible.Base);
        ASSERT_EQ(f.size(), 1);
        EXPECT_EQ(f[0].OrigineCreation, OCFEA_Etablissement);
        EXPECT_EQ(f[0].Libelle, etablissement);
        EXPECT_EQ(f[0].Couleur, TColor(15780518));
    }
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetFamilleEvenementAgenda>(
        QStringLiteral("FAMILLEEVENEMENTAGENDA"),
        {{1, OCFEA_Utilisateur, etablissement, 0x00FF00},
         {2, OCFEA_Utilisateur, QStringLiteral("Sorties"), 0x0000FF}}));
    EXPECT_EQ(erreurs, QString());
    const QList<TypeFamilleEvenementAgenda> f = Familles(*cible.Base);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].OrigineCreation, OCFEA_Etablissement);
    EXPECT_EQ(f[0].Couleur, TColor(0x00FF00));
    EXPECT_EQ(f[1].OrigineCreation, OCFEA_Utilisateur);
}
