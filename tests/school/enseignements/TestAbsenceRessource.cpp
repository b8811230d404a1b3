/*
 * Checks absences of classes, teachers and other resources, with their motives, meals and
 * accompanying teachers. An absence covers a range of places and refers to a resource and a
 * motive, so the fixture creates those first. The tests then query absences by range, chain them
 * by motive, and check which references are refused and which deletions are blocked. Teachers who
 * accompany an absence are kept in a separate link table.
 */
#include "school/enseignements/RelationAbsenceRessourceProf.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TAbsencesRessourceEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAbsenceRessource &A = *Base->XiAbsenceRessource;
    TXiMotifAbsenceRessource &M = *Base->XiMotifAbsenceRessource;
    // The lambda runs at once while the fixture is being built, so M must be declared above. The
    // motive has one status per kind of resource: companion for teachers, absent pupils for
    // classes.
    uint32_t Sortie = [this] {
        TypeMotifAbsenceRessource r{};
        r.Libelle = u"Sortie"_s;
        r.StatutMotif[int(TypeGenreRessource::Professeur)] = smAccompagnateur;
        r.StatutMotif[int(TypeGenreRessource::Classe)] = smAbsEleve;
        return M.Creer(r);
    }();
    // A predefined motive with no status given, which makes it the counterpart of Sortie in the
    // companion and deletion checks.
    uint32_t Maladie =
        M.Creer(TypeMotifAbsenceRessource{0, OCMAR_Pre_Maladie, 0, {}, u"Maladie"_s, depAucun, 0});
    uint32_t Classe = Base->CreerClasse(u"6A"_s);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));

    // Both places belong to the absence. Meals are empty unless given.
    uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                     uint32_t ADebut, uint32_t AFin, TypeRepasEleve ARepas = {}) {
        TypeAbsenceRessource r{};
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMotif = AMotif;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        r.RepasPrevus = ARepas;
        return A.Creer(r);
    }
};
} // namespace

TEST_F(TAbsencesRessourceEssai, PlagesEtContigues) {
    const uint32_t a = Absence(TypeGenreRessource::Classe, Classe, Sortie, 10, 20);
    // Starts on the place where a ends. This overlap is accepted, as is c, which lies wholly
    // inside a.
    const uint32_t b = Absence(TypeGenreRessource::Classe, Classe, Sortie, 20, 30);
    const uint32_t c = Absence(TypeGenreRessource::Classe, Classe, Maladie, 15, 16);
    // Same resource, motive and start as a. The different end does not make it a new absence.
    EXPECT_THROW(Absence(TypeGenreRessource::Classe, Classe, Sortie, 10, 12),
                 EExceptionCreationImpossible);
    EXPECT_EQ(A.NumeroAbsence(TypeGenreRessource::Classe, Classe, Sortie, 20), b);
    // Covering means that the whole range lies within the absence: 10 to 20 fits in a, 9 to 20
    // does not.
    EXPECT_TRUE(A.CouvrePlages(a, 10, 20));
    EXPECT_FALSE(A.CouvrePlages(a, 9, 20));
    // Overlapping needs one common place; place 20 is enough because the end is included.
    EXPECT_TRUE(A.ChevauchePlages(a, 20, 25));
    EXPECT_FALSE(A.ChevauchePlages(a, 21, 25));
    EXPECT_THROW(A.CouvrePlages(999, 1, 2), EExceptionArticleInexistant);
    EXPECT_THROW(A.ChevauchePlages(999, 1, 2), EExceptionArticleInexistant);
    // The Boolean form answers a missing absence instead of raising.
    EXPECT_TRUE(A.AbsenceCouvrePlaces(a, 10, 20));
    EXPECT_FALSE(A.AbsenceCouvrePlaces(a, 9, 20));
    EXPECT_FALSE(A.AbsenceCouvrePlaces(999, 1, 2));

    // Listed by starting place, 10, 15 then 20, and not by number. Absence c, 15 to 16, enters
    // through place 16 alone.
    EXPECT_EQ(A.AbsencesDeRessourceSurPlages(TypeGenreRessource::Classe, Classe, 16, 20),
              TableauCardinal({a, c, b}));
    // Absence a ends at 20, just before the range; b runs to 30 and is kept.
    EXPECT_EQ(A.AbsencesDeClasseSurPlages(Classe, 21, 40), TableauCardinal({b}));
    EXPECT_TRUE(
        A.AbsencesDeRessourceSurPlages(TypeGenreRessource::Classe, Classe, 31, 40).isEmpty());
    // Only the resource's own absences count, not those of its neighbours in the index.
    EXPECT_TRUE(A.ADesAbsences(TypeGenreRessource::Classe, Classe));
    EXPECT_FALSE(A.ADesAbsences(TypeGenreRessource::Classe, Classe - 1));
    EXPECT_FALSE(A.ADesAbsences(TypeGenreRessource::Classe, Classe + 1));
    EXPECT_FALSE(A.ADesAbsences(TypeGenreRessource::Professeur, Classe));
    EXPECT_FALSE(A.ADesAbsences(TypeGenreRessource::Salle, Classe));
    // A value no result should leave in place, so that the checks prove the variable is written.
    uint32_t trouvee = 99;
    // Place 16 lies in both a and c. The answer is c, which starts later.
    EXPECT_TRUE(A.AbsenceALaPlace(TypeGenreRessource::Classe, Classe, 16, trouvee));
    EXPECT_EQ(trouvee, c);
    // Asking for the motive Sortie leaves c out and gives a.
    EXPECT_TRUE(A.AbsenceDeMotifALaPlace(TypeGenreRessource::Classe, Classe, Sortie, 16, trouvee));
    EXPECT_EQ(trouvee, a);
    EXPECT_FALSE(A.AbsenceALaPlace(TypeGenreRessource::Classe, Classe, 31, trouvee));
    // When nothing is found the variable is set to zero, so an earlier result does not remain.
    EXPECT_EQ(trouvee, 0u);
    // The limit is included: a ends at 20 exactly, while c ends at 16 and is left out.
    EXPECT_EQ(A.AbsencesFinissantDepuis(20), TableauCardinal({a, b}));
    // Here the order is by number, although c starts at 15 and b at 20.
    EXPECT_EQ(A.AbsencesCommencantDepuis(15), TableauCardinal({b, c}));

    // An absence starting at the chain's end does not chain.
    const TypeGenreRessourceEtNumero classe{TypeGenreRessource::Classe, Classe};
    // Goes in as the limit of the chain and comes back as its end. With 20, b starts on the limit
    // and stays out; with 21, b starts before it, joins, and moves the end to 30.
    uint32_t fin = 20;
    EXPECT_EQ(A.AbsencesContigues(Sortie, classe, 10, fin), TableauCardinal({a}));
    EXPECT_EQ(fin, 20u);
    fin = 21;
    EXPECT_EQ(A.AbsencesContigues(Sortie, classe, 10, fin), TableauCardinal({a, b}));
    EXPECT_EQ(fin, 30u);

    EXPECT_TRUE(A.OntMemeMotif({a, b}));
    EXPECT_FALSE(A.OntMemeMotif({a, c}));
    // An empty list has no common motive and answers false.
    EXPECT_FALSE(A.OntMemeMotif({}));
    EXPECT_THROW(A.OntMemeMotif({a, 999}), EExceptionArticleInexistant);
    // True because a concerns a class and its motive gives teachers the companion status; c has a
    // motive without that status.
    EXPECT_TRUE(A.EstAbsenceClasseAvecAccompagnateurs(a));
    EXPECT_FALSE(A.EstAbsenceClasseAvecAccompagnateurs(c));
    EXPECT_EQ(A.LibelleMotifDeAbsence(c), u"Maladie"_s);
    EXPECT_EQ(A.LibelleMotifDeAbsence(999), QString());
}

TEST_F(TAbsencesRessourceEssai, RepasEtRessources) {
    const uint32_t avecRepas =
        Absence(TypeGenreRessource::Classe, Classe, Sortie, 10, 20, TypeRepasEleve{RepasMidi});
    const uint32_t sansRepas = Absence(TypeGenreRessource::Professeur, Prof, Sortie, 10, 20);
    // A teacher with the same motive is not a class with companions.
    EXPECT_FALSE(A.EstAbsenceClasseAvecAccompagnateurs(sansRepas));
    // A missing absence answers that the meal is planned, which explains its treatment in the list
    // below.
    EXPECT_TRUE(A.RepasPrevu(999, RepasMidi));
    EXPECT_TRUE(A.RepasPrevu(avecRepas, RepasMidi));
    EXPECT_FALSE(A.RepasPrevu(avecRepas, RepasSoir));
    const TCardinalDynArray liste{999, sansRepas, avecRepas};
    // 999 counts as having the meal and avecRepas does have it, so one absence remains.
    EXPECT_EQ(A.AbsencesSansRepas(liste, RepasMidi, false), TableauCardinal({sansRepas}));
    // With the last argument true the list comes back whole, in the same order, with 999 still in
    // it.
    EXPECT_EQ(A.AbsencesSansRepas(liste, RepasMidi, true), liste);

    // A second absence of the same class, to show that the class is named once in the result.
    const uint32_t autre = Absence(TypeGenreRessource::Classe, Classe, Maladie, 30, 40);
    const uint32_t supprimee =
        Absence(TypeGenreRessource::Classe, Base->CreerClasse(u"6B"_s), Maladie, 1, 2);
    // Deleted before the query, so its number no longer leads to a row and class 6B must not
    // appear.
    A.Supprimer(TCardinalDynArray{supprimee});
    // Resources come in the order they are first met: the teacher, then the class.
    EXPECT_EQ(A.RessourcesDesAbsences({sansRepas, supprimee, avecRepas, autre}),
              (TListeRessourcesAbsentes{{TypeGenreRessource::Professeur, Prof},
                                        {TypeGenreRessource::Classe, Classe}}));
}

TEST_F(TAbsencesRessourceEssai, ReferencesEtValeursInterdites) {
    // The reserved rows may not be absent, also once the forbidden values are declared again.
    const uint32_t partie = Base->XiPartieDeClasse->NumeroPartieParDefaut();
    // With zero the first refusal below would say nothing about the reserved part.
    ASSERT_NE(partie, 0u);
    // The declaration at the end of the first round precedes the second set of checks, which must
    // give the same refusals.
    for (int tour = 0; tour < 2; ++tour) {
        EXPECT_THROW(Absence(TypeGenreRessource::PartieDivision, partie, Sortie, 1, 2),
                     EExceptionReferencementInvalide);
        EXPECT_THROW(
            Absence(TypeGenreRessource::Classe, Base->XiClasse->NumeroClasseVide(), Sortie, 1, 2),
            EExceptionReferencementInvalide);
        EXPECT_THROW(Absence(TypeGenreRessource::Professeur,
                             Base->XiProfesseur->PremierProfesseurReserve(), Sortie, 1, 2),
                     EExceptionReferencementInvalide);
        A.DeclarerValeursInterdites();
    }
    EXPECT_THROW(Absence(TypeGenreRessource::Classe, 999, Sortie, 1, 2),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Absence(TypeGenreRessource::Classe, Classe, 0, 1, 2),
                 EExceptionReferencementInvalide);

    const uint32_t a = Absence(TypeGenreRessource::Classe, Classe, Sortie, 1, 2);
    // This answer does not take use into account: the motive may be deletable by itself, yet the
    // deletion is refused while a refers to it.
    EXPECT_TRUE(M.EstSupprimable(Sortie));
    EXPECT_THROW(M.Supprimer(TCardinalDynArray{Sortie}),
                 EExceptionReferencementArticleSurSuppression);
    // Refused for its predefined origin, as no absence in this test uses it.
    EXPECT_FALSE(M.EstSupprimable(Maladie));
    EXPECT_EQ(A.AbsencesDeMotif(Sortie), TableauCardinal({a}));

    TXiRelationAbsenceRessourceProf &liens = *Base->XiRelationAbsenceRessourceProf;
    const uint32_t autreProf =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Petit"_s, u"Luc"_s));
    // Linked before Prof, while the list below is expected by teacher number.
    liens.Creer(TypeRelationAbsenceRessourceProf{0, a, autreProf});
    liens.Creer(TypeRelationAbsenceRessourceProf{0, a, Prof});
    EXPECT_THROW(liens.Creer(TypeRelationAbsenceRessourceProf{0, a, Prof}),
                 EExceptionCreationImpossible);
    // The smaller number is put first, so the check does not assume which teacher was created
    // first.
    EXPECT_EQ(liens.ProfsDeAbsence(a),
              TableauCardinal({std::min(Prof, autreProf), std::max(Prof, autreProf)}));
    const uint32_t absenceProf = Absence(TypeGenreRessource::Professeur, Prof, Sortie, 1, 2);
    // The link is accepted on a teacher's absence, but ProfsDeAbsence then gives an empty list. A
    // missing absence raises instead.
    liens.Creer(TypeRelationAbsenceRessourceProf{0, absenceProf, autreProf});
    EXPECT_TRUE(liens.ProfsDeAbsence(absenceProf).isEmpty());
    EXPECT_THROW(liens.ProfsDeAbsence(999), EExceptionArticleInexistant);
    // The two teacher links still refer to a, which blocks its deletion.
    EXPECT_THROW(A.Supprimer(TCardinalDynArray{a}), EExceptionReferencementArticleSurSuppression);
}
