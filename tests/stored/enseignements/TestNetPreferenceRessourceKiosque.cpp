/*
 * Checks how a preference for a kiosk resource is stored: a write-and-read comparison, the reading
 * of a stored row built by hand, and the versions at which a base has the table. CreerRessource
 * supplies the resource that a preference points to, so it runs before the preference is filled.
 * The hand-built row is put into the file written by one base, and that file is read into a second
 * base whose articles are then inspected.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetPreferenceRessourceKiosque.h"

#include "school/enseignements/PreferenceRessourceKiosque.h"
#include "school/enseignements/RessourceNumeriqueKiosque.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

uint32_t CreerRessource(TBaseEcoleEssai &ABase) {
    return ABase.XiRessourceNumeriqueKiosque->Creer(
        TypeRessourceNumeriqueKiosque{0, QStringLiteral("MAN-42"), QStringLiteral("0123456A"),
                                      QStringLiteral("Kiosque"), 0, 0, 0});
}

} // namespace

TEST(NetPreferenceRessourceKiosque, AllerRetour) {
    TBasesEcole b;
    TypePreferenceRessourceKiosque p{};
    p.NumeroRessourceNumeriqueKiosque = CreerRessource(*b.Base);
    p.GenreIndividu = GIA_Professeur;
    p.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    p.GenreContexte = GCPK_Cours;
    p.Statut = GSPK_Choisi;
    b.Base->XiPreferenceRessourceKiosque->Creer(p);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Only a teacher's preference names its individual: a staff member is 0 with the genre error,
// the resource still translated.
TEST(NetPreferenceRessourceKiosque, SeulUnProfesseur) {
    TBasesEcole source;
    const uint32_t r = CreerRessource(*source.Base);
    // The row is in stored form, so the resource goes in as an identifier, not as the number Creer
    // returned. The individual is 3 with a staff genre; the 0 expected below shows that the 3 is
    // not kept.
    const TypeNetPreferenceRessourceKiosque p{
        1,
        source.Base->XiRessourceNumeriqueKiosque->IdentDeNumero(r),
        GIA_Personnel,
        3,
        GCPK_Cours,
        0,
        GSPK_Defaut};
    const QString tag = QStringLiteral("PREFERENCERESSOURCEKIOSQUE");
    TBasesEcole cible(false);
    // Only this table is replaced: the resource table written by the source stays in the file,
    // which is what lets the preference's resource be translated.
    const QString erreurs = cible.Lire(RemplacerTable(
        source.Ecrire(), tag,
        TableDeSection(FichierAncien<TypeNetPreferenceRessourceKiosque>(tag, {p}), tag)));
    EXPECT_EQ(erreurs.count(QStringLiteral("Article IndividuAuteur inexistant pour le genre")), 1)
        << erreurs.toStdString();
    const TCardinalDynArray n = cible.Base->XiPreferenceRessourceKiosque->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypePreferenceRessourceKiosque *lu =
        cible.Base->XiPreferenceRessourceKiosque->GetArticleExistant(n.first());
    EXPECT_EQ(lu->NumeroIndividu, 0u);
    EXPECT_NE(lu->NumeroRessourceNumeriqueKiosque, 0u);
}

TEST(NetPreferenceRessourceKiosque, StockeeDepuis2017) {
    // 27 and 2016 both sort below 2017, so Table must answer null for them.
    for (const auto &[version, stockee] :
         {std::pair{TypeVersion{2016, 0, 0, 0}, false}, std::pair{TypeVersion{27, 0, 0, 0}, false},
          std::pair{TypeVersion{2017, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, PKV_DORVANE);
        EXPECT_EQ(b.Net->Table(QStringLiteral("PREFERENCERESSOURCEKIOSQUE")) != nullptr, stockee);
    }
}
