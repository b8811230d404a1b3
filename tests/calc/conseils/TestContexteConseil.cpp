#include "calc/conseils/ContexteConseil.h"

#include "calc/conseils/ConseilsEssai.h"

#include "school/classes/Eleve.h"
#include "school/classes/Salle.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/ParenteCours.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace EvaluationConseils;
using namespace Qt::StringLiterals;

namespace {

struct ContexteConseil : TConseilMartinEssai {
    void SetUp() override {
        TConseilMartinEssai::SetUp();
        Participer(Cours, G::Professeur, Martin);
    }
    // The places of the teacher's fixed cousinages.
    static std::set<uint32_t> Occupations(TEvaluationConseil &AE, uint32_t AProf) {
        std::set<uint32_t> r;
        for (TRessourceEvalueeConseil *x : AE.ContexteConseil().RessourcesEvalueesConseil())
            if (x->GenreEx() == ProfesseurEx && x->Numero() == AProf)
                for (const TCousinage *k : x->GetCousinages(cFixe))
                    r.insert(uint32_t(k->CoordCousin.Jour * KHoraires + k->CoordCousin.Horaire));
        return r;
    }
};

} // namespace

// Groups, parts and rooms of several occurrences are left out; a class is never mandatory;
// the others keep their relation's flag.
TEST_F(ContexteConseil, RessourcesEvaluees) {
    const uint32_t classe = Base->CreerClasse(u"6A"_s);
    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 1, 30, 0, false, {}, 0});
    const uint32_t salles = Base->XiSalle->Creer(TypeSalle{0, u"S2"_s, 2, 30, 0, false, {}, 0});
    const uint32_t dupont = Prof(u"Dupont"_s);
    Participer(Cours, G::Classe, classe, true);
    Participer(Cours, G::Salle, salle, true);
    Participer(Cours, G::Salle, salles, true);
    Participer(Cours, G::Professeur, dupont, false);
    const auto e = Evaluation(Cours);
    std::set<std::tuple<int, uint32_t, bool>> r;
    for (TRessourceEvalueeConseil *x : e->ContexteConseil().RessourcesEvalueesConseil())
        r.insert({int(x->GenreEx()), x->Numero(), x->EstObligatoire()});
    EXPECT_EQ(r, (std::set<std::tuple<int, uint32_t, bool>>{{ProfesseurEx, Martin, true},
                                                            {ProfesseurEx, dupont, false},
                                                            {ClasseEx, classe, false},
                                                            {SalleEx, salle, true}}));
}

// Only placed teaching courses that are not fathers, and the placed councils of this
// session, occupy a teacher.
TEST_F(ContexteConseil, OccupationsRetenues) {
    CoursDe(Martin, P(0, 1));
    CoursDe(Martin, P(0, 2), 1, [](TypeCours &c) { c.Etat = APoser; });
    CoursDe(Martin, P(0, 3), 1, [](TypeCours &c) { c.Etat = EnEchec; });
    CoursDe(Martin, P(0, 4), 1, [](TypeCours &c) { c.Parente = CoursPere; });
    Participer(Conseil(P(1, 5)), G::Professeur, Martin);
    Participer(Conseil(P(1, 6), APoser), G::Professeur, Martin);
    const uint32_t ailleurs = NouvelleSession([](TypeSessionConseil &s) {
        s.DateDebut = J(2021, 10, 11);
        s.DateFin = J(2021, 10, 15);
    });
    const uint32_t autre = CreerConseil(*Base, ailleurs, P(1, 7), Pose);
    Participer(Base->XiConseilDeClasse->GetNumeroCours(autre), G::Professeur, Martin);
    const auto e = Evaluation(Cours);
    EXPECT_EQ(Occupations(*e, Martin), (std::set<uint32_t>{P(0, 1), P(1, 5)}));
}

// A course cancelled in the session's week does not occupy its teacher; cancelled another
// week, it does.
TEST_F(ContexteConseil, CoursAnnules) {
    const uint32_t annule = CoursDe(Martin, P(0, 1)), autreSemaine = CoursDe(Martin, P(0, 2));
    TypeDomaine semaine6, semaine7;
    semaine6.AjouterCycle(6);
    semaine7.AjouterCycle(7);
    AnnulerCours(*Base, annule, cacManuelle, semaine6);
    AnnulerCours(*Base, autreSemaine, cacManuelle, semaine7);
    const auto e = Evaluation(Cours);
    EXPECT_EQ(Occupations(*e, Martin), (std::set<uint32_t>{P(0, 2)}));
    EXPECT_TRUE(e->EstPlacePossible(P(0, 0)));
    EXPECT_FALSE(e->EstPlacePossible(P(0, 1)));
}

// Building the cousinages again starts from empty: nothing of the previous build is left.
TEST_F(ContexteConseil, CousinagesRefaits) {
    CoursDe(Martin, P(0, 1));
    Participer(Conseil(P(1, 5)), G::Professeur, Martin);
    const auto e = Evaluation(Cours);
    TContexteEvalConseil &c = e->ContexteConseil();
    const int32_t avant = c.NombreCousinages();
    const std::set<uint32_t> occupations = Occupations(*e, Martin);
    c.CompleterCousinages();
    c.CompleterCousinages();
    EXPECT_EQ(c.NombreCousinages(), avant);
    EXPECT_EQ(Occupations(*e, Martin), occupations);
}

// A course that does not exist, a missing session and a session without slots are refused
// before anything is built.
TEST_F(ContexteConseil, Refus) {
    EXPECT_THROW(TEvaluateurConseil::CreerEvaluationMaster(*Base, 9999, Session, {}, 0),
                 EExceptionArticleInexistant);
    EXPECT_THROW(TEvaluateurConseil::CreerEvaluationMaster(*Base, Cours, 9999, {}, 0),
                 EExceptionArticleInexistant);
    ModifierSession([](TypeSessionConseil &s) { s.DureeParJour = 0; });
    EXPECT_THROW(TEvaluateurConseil::CreerEvaluationMaster(*Base, Cours, Session, {}, 0),
                 Exception);
}

// Pupils never clash: convened to two councils at once they make no cousinage; their
// unavailability blocks only when their presence is mandatory.
TEST_F(ContexteConseil, ElevesConvoques) {
    const uint32_t lea = Base->CreerEleve(u"Durand"_s), tom = Base->CreerEleve(u"Petit"_s);
    const uint32_t autre = Conseil(P(0, 4));
    for (uint32_t k : {ConseilDe(Cours), ConseilDe(autre)})
        Base->XiConvocationConseil->Creer(TypeConvocationConseil{0, k, GCC_Eleve, lea, true});
    Base->XiConvocationConseil->Creer(
        TypeConvocationConseil{0, ConseilDe(Cours), GCC_Eleve, tom, false});
    for (uint32_t e : {lea, tom})
        Base->XiIndisponibiliteParticipantConseil->Creer(
            TypeIndisponibiliteParticipantConseil{0, Session, P(2, 0), P(2, 0), PC_Eleve, e});
    Base->XiIndisponibiliteParticipantConseil->Creer(
        TypeIndisponibiliteParticipantConseil{0, Session, P(3, 0), P(3, 0), PC_Eleve, tom});
    const auto e = Evaluation(Cours);
    for (TRessourceEvalueeConseil *x : e->ContexteConseil().RessourcesEvalueesConseil())
        if (x->GenreEx() == EleveEx) {
            EXPECT_EQ(x->EstObligatoire(), x->Numero() == lea);
            for (TypeDependanceCousinage d : {cFixe, cNonPlace, cSynchroneSelf})
                EXPECT_TRUE(x->GetCousinages(d).empty());
        }
    EXPECT_TRUE(e->EstPlacePossible(P(0, 4)));
    EXPECT_TRUE(Symptomes(*e, P(0, 4)).EstVide());
    EXPECT_FALSE(e->EstPlacePossible(P(2, 0)));
    EXPECT_TRUE(e->EstPlacePossible(P(3, 0)));
    EXPECT_EQ(SymptomesDe(*e, P(3, 0), EleveEx, tom), TypeSymptomes{S::DiagConseilIndisponible});
}
