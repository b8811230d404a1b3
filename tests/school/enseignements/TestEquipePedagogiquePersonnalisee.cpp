/*
 * Tests the adjustments that add a teacher or staff member to a class's teaching team, or remove
 * one from it. The fixture prepares two classes, two teachers and a staff member, and the tests
 * create adjustment rows and query them by class, resource and kind. A resource is identified by
 * genre and number together, and it can have one adjustment per class.
 */
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/enseignements/PersonnalisationEquipePedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using G = TypeGenreRessource;

namespace {
// Base comes first because the members after it create their rows through it while the fixture is
// being constructed.
struct TEquipesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEquipePedagogiquePersonnalisee &E = *Base->XiEquipePedagogiquePersonnalisee;
    uint32_t A = Base->CreerClasse(u"3A"_s), B = Base->CreerClasse(u"3B"_s);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t Prof2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"Eve"_s));
    // The lambda runs at once, so that a record needing several steps can still initialise a
    // member. The authentication row must exist before the staff row that refers to it, and both
    // of its fields take the same number.
    uint32_t Personnel = [this] {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = u"BLANC"_s;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"blanc"_s);
        return Base->XiPersonnel->Creer(p);
    }();
    uint32_t Perso(G AGenre, uint32_t ARessource, uint32_t AClasse,
                   TypePersonnalisationEquipePedagogique APerso) {
        return E.Creer(TypeEquipePedagogiquePersonnalisee{0, AGenre, ARessource, AClasse, APerso});
    }
};
} // namespace

// Prof is added to A and removed from B, while Prof2 is removed from A. A query that ignored
// either the class or the kind of adjustment would therefore return the wrong teacher.
TEST_F(TEquipesEssai, AjoutsEtRetraitsDeLaClasse) {
    const uint32_t plusA = Perso(G::Professeur, Prof, A, PEP_EnPlus);
    const uint32_t moinsB = Perso(G::Professeur, Prof, B, PEP_EnMoins);
    const uint32_t persoA = Perso(G::Personnel, Personnel, A, PEP_EnPlus);
    const uint32_t prof2A = Perso(G::Professeur, Prof2, A, PEP_EnMoins);

    EXPECT_EQ(E.ProfesseursAjoutesALaClasse(A), TypeEnsembleCardinal({Prof}));
    EXPECT_EQ(E.ProfesseursRetiresDeLaClasse(B), TypeEnsembleCardinal({Prof}));
    EXPECT_EQ(E.ProfesseursRetiresDeLaClasse(A), TypeEnsembleCardinal({Prof2}));
    EXPECT_TRUE(E.ProfesseursAjoutesALaClasse(B).IsEmpty());
    EXPECT_EQ(E.RessourcesDeLaClasse(G::Personnel, A, PEP_EnPlus),
              TypeEnsembleCardinal({Personnel}));
    // Only teachers and staff have teams to adjust.
    EXPECT_TRUE(E.RessourcesDeLaClasse(G::Salle, A, PEP_EnPlus).IsEmpty());

    EXPECT_EQ(E.NumeroPersonnalisation(G::Professeur, Prof, B), moinsB);
    // The number and class match an existing row, but under the teacher genre, so this lookup
    // finds nothing and returns 0.
    EXPECT_EQ(E.NumeroPersonnalisation(G::Personnel, Prof, B), 0u);
    EXPECT_EQ(E.PersonnalisationsDuProfesseur(Prof), TableauCardinal({moinsB, plusA}));
    EXPECT_EQ(E.PersonnalisationsDuPersonnel(Personnel), TableauCardinal({persoA}));
    EXPECT_EQ(E.PersonnalisationsDeLaClasse(A).size(), 3);
    // Membership is checked one by one, so the test does not depend on the order of the list.
    for (const uint32_t n : {plusA, persoA, prof2A})
        EXPECT_TRUE(E.PersonnalisationsDeLaClasse(A).contains(n));
}

TEST_F(TEquipesEssai, LignesRefusees) {
    Perso(G::Professeur, Prof, A, PEP_EnPlus);
    // One adjustment per resource and class: the opposite one replaces it, it is not added.
    EXPECT_THROW(Perso(G::Professeur, Prof, A, PEP_EnMoins), EExceptionCreationImpossible);
    // The same number under the other genre is another resource.
    EXPECT_NO_THROW(Perso(G::Personnel, Personnel, A, PEP_EnMoins));

    // Class B has no adjustment yet, so no case can fail on the unique key. Each one has a single
    // bad reference, either the resource or the class.
    const struct {
        const char *Cas;
        G Genre;
        uint32_t Ressource, Classe;
    } cas[] = {
        {"placeholder teacher", G::Professeur, Base->XiProfesseur->PremierProfesseurReserve(), B},
        {"no teacher", G::Professeur, 0, B},
        {"unknown staff member", G::Personnel, 999, B},
        {"no class", G::Professeur, Prof, 0},
        {"unknown class", G::Professeur, Prof, 999},
    };
    for (const auto &c : cas)
        EXPECT_THROW(Perso(c.Genre, c.Ressource, c.Classe, PEP_EnPlus),
                     EExceptionReferencementInvalide)
            << c.Cas;
    // Only the two accepted rows remain: a refused creation leaves nothing behind.
    EXPECT_EQ(E.NombreArticles(), 2);
}
