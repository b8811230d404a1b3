#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetAnnulationCours.h"

#include "school/cours/Cours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagAnnCo = QStringLiteral("ANNULATIONCOURS");

uint32_t AbsenceAnnCo(TBaseEcoleEssai &ABase) {
    TypeMotifAbsenceRessource m = ABase.XiMotifAbsenceRessource->Defaut();
    m.Libelle = QStringLiteral("Grève");
    TypeAbsenceRessource a = ABase.XiAbsenceRessource->Defaut();
    a.PlaceDebut = 1;
    a.PlaceFin = 2;
    a.NumeroMotif = ABase.XiMotifAbsenceRessource->Creer(m);
    a.GenreRessource = TypeGenreRessource::Professeur;
    a.NumeroRessource = ABase.XiProfesseur->NumeroProfesseurNonDesigne();
    return ABase.XiAbsenceRessource->Creer(a);
}

} // namespace

TEST(NetAnnulationCours, AllerRetour) {
    TBasesEcole b;
    TXiAnnulationCours &t = *b.Base->XiAnnulationCours;
    const uint32_t cours = b.Base->XiCours->Creer(b.Base->XiCours->Defaut());
    t.Creer(TypeAnnulationCours{0, cours, cacAbsence, AbsenceAnnCo(*b.Base), TypeDomaine(0b1010),
                                45000.25, GIA_Professeur,
                                b.Base->XiProfesseur->NumeroProfesseurNonDesigne()});
    t.Creer(TypeAnnulationCours{0, cours, cacManuelle, 0, TypeDomaine(0x8000000000000002ull), 45001,
                                GIA_Administratif, 0});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Only an absence names its cause's row: a stale cause of another kind reads as 0 without an
// error. Below 26 the cancellation is the user's, undated.
TEST(NetAnnulationCours, Lecture) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    CreerReserveesDesCours(*cible.Base);
    cible.Base->TraiterArticlesInitiaux(TXiProfesseur::ClassType(), false);
    const uint32_t cours = cible.Base->XiCours->Creer(cible.Base->XiCours->Defaut());
    const uint32_t absence = AbsenceAnnCo(*cible.Base);
    const uint32_t identCours = cible.Base->XiCours->IdentDeNumero(cours);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetAnnulationCoursAvant26_0_0>(
        KTagAnnCo, {{1, identCours, cacManuelle, 9999, TypeDomaine(6)},
                    {2, identCours, cacAbsence,
                     cible.Base->XiAbsenceRessource->IdentDeNumero(absence), TypeDomaine(8)}}));
    EXPECT_EQ(erreurs.toStdString(), "");
    const TXiAnnulationCours &t = *cible.Base->XiAnnulationCours;
    const struct {
        uint32_t ident, cause;
        uint64_t domaine;
    } attendus[] = {{1, 0, 6}, {2, absence, 8}};
    for (const auto &a : attendus) {
        const uint32_t n = t.NumeroDeIdent(a.ident);
        ASSERT_NE(n, 0u) << a.ident;
        const TypeAnnulationCours *lu = t.GetArticleExistant(n);
        EXPECT_EQ(lu->NumeroCours, cours);
        EXPECT_EQ(lu->NumeroCauseAnnulation, a.cause) << a.ident;
        EXPECT_EQ(lu->DomaineAnnulation.Valeur, a.domaine);
        EXPECT_EQ(lu->DateAuteur, 0);
        EXPECT_EQ(lu->GenreAuteur, GIA_Utilisateur);
        EXPECT_EQ(lu->NumeroAuteur, 0u);
    }
}

// An author genre beyond the enumeration is nobody, with the genre error.
TEST(NetAnnulationCours, AuteurHorsEnumeration) {
    TBasesEcole cible(false);
    CreerReserveesDesCours(*cible.Base);
    cible.Base->TraiterArticlesInitiaux(TXiProfesseur::ClassType(), false);
    const uint32_t cours = cible.Base->XiCours->Creer(cible.Base->XiCours->Defaut());
    TypeNetAnnulationCours r{};
    r.Ident = 3;
    r.IdentCours = cible.Base->XiCours->IdentDeNumero(cours);
    r.GenreCauseAnnulation = cacTemporaire;
    r.GenreAuteur = TypeGenreIndividuAuteur(10);
    r.IdentAuteur = 5;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetAnnulationCours>(KTagAnnCo, {r}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Article IndividuAuteur inexistant pour le genre")))
        << erreurs.toStdString();
    const uint32_t n = cible.Base->XiAnnulationCours->NumeroDeIdent(3);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(cible.Base->XiAnnulationCours->GetArticleExistant(n)->NumeroAuteur, 0u);
}

TEST(NetAnnulationCours, VersionMinimale) {
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    } cas[] = {
        {PKV_TAV, {19, 0, 0, 0}, true},    {PKV_DIZUDO, {19, 9, 0, 0}, false},
        {PKV_DIZUDO, {20, 0, 0, 0}, true}, {PKV_DORVANE, {8, 0, 0, 9}, false},
        {PKV_DORVANE, {8, 0, 1, 0}, true},
    };
    for (const auto &c : cas) {
        TBasesEcole b(false, c.version, c.produit);
        EXPECT_EQ(b.Net->Table(KTagAnnCo) != nullptr, c.stocke)
            << c.version.EnChaine().toStdString();
    }
}
