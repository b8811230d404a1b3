#include "calc/violations/ViolationsEssai.h"

#include "data/tables/coeur/CustomXi.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

#include "calc/traces/TracesCalculateur.h"
#include "core/options/OptionsLibrairies.h"

#include <QTextStream>

#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Half-board on, the lunch window at places 4 and 5 of each day; a lunch violation of the
// teacher written by hand, whose courses a placement over its lunch range re-evaluates.
struct TMidiEssai : TViolationsEssai {
    void SetUp() override {
        TViolationsEssai::SetUp();
        Base->ParametresGrille->SetActivationDemiPension(true);
    }
    // Its days run from APremierJour to AJour, so that several are told apart.
    uint32_t ViolationRepas(uint32_t AJour, uint32_t ADebutDP,
                            std::initializer_list<uint32_t> ACours, uint32_t APremierJour = 99) {
        if (APremierJour == 99) APremierJour = AJour;
        uint32_t n = 0;
        Construire([&] {
            auto v = std::make_unique<TypeViolation>();
            v->FIdentite = {GProf,
                            Professeur,
                            uint8_t(APremierJour),
                            uint8_t(AJour),
                            pvMatinOuSoir,
                            DiagDemiPensionPasDeService,
                            0};
            v->FDomaineViole = Semaines(1, 2);
            v->FDebutDP = ADebutDP;
            v->FDureeDP = 2;
            n = Base->XiViolation->Creer(*v);
            for (uint32_t c : ACours) {
                TypeRelationViolationCours r{};
                r.FNumeroCours = c;
                r.FNumeroCoursPere = c;
                r.FNumeroViolation = n;
                r.FContribution.FDomaineContribue = Semaines(1, 2);
                Base->XiRelationViolationCours->Creer(r);
            }
        });
        return n;
    }
    bool Existe(uint32_t AViolation) const { return Base->XiViolation->Existe(AViolation); }
};

} // namespace

// A child is looked up at its real place, its father's plus its own: with the father at 20
// and the child at 3 (the lunch window from place 3) it covers place 23 of day 2, so the lunch
// breach there is re-evaluated (and, no course keeping it, goes); at its stored place 3 it
// would be on day 0.
TEST_F(TMidiEssai, FilsAPlaceReelle) {
    Base->ParametresGrille->SetDebutDemiPension(3);
    Base->ParametresGrille->SetFinDemiPension(5);
    uint32_t pere = 0, fils = 0, autre = 0;
    Construire([&] {
        pere = CoursPlace(5, 20, Semaines(1, 4));
        TypeCours p = Base->XiCours->GetExistant(pere);
        p.Parente = CoursPere;
        Base->XiCours->Modifier(pere, p);
        fils = Fils(pere, TypeGenrePeriode::SemaineAB, 3, 1);
        TypeCours f = Base->XiCours->GetExistant(fils);
        f.Etat = Pose;
        f.DomaineCours = Semaines(1, 4);
        Base->XiCours->Modifier(fils, f);
        Lier(fils, GProf, Professeur);
        autre = CoursPlace(1, 28, Semaines(1, 4));
        Lier(autre, GProf, Professeur);
        Hebdomadaire(autre);
    });
    ASSERT_EQ(Base->XiCours->GetPlace(fils), 23u);
    const uint32_t v = ViolationRepas(2, 23, {autre});
    Construire([&] {
        TValeursPlacesAssouplies valeurs(*Base);
        Gestion->MajViolationsCoursNumero(fils, Semaines(1, 4), valeurs, Aucune(), cModeManuel,
                                          false);
    });
    EXPECT_FALSE(Existe(v));
}

// An exception inside the re-evaluation of the courses of a lunch breach leaves the depth of
// the nesting and the courses under re-evaluation as they were.
TEST_F(TMidiEssai, ExceptionPendantLaReevaluation) {
    uint32_t orphelin = 0;
    Construire([&] {
        const uint32_t pere = CoursPlace(2, 40, Semaines(1, 4));
        orphelin = Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1);
        Base->XiCours->SupprimerNumero(pere);
    });
    ViolationRepas(4, 44, {orphelin});
    EXPECT_THROW(Poser(Evalue, 44, Aucune()), EExceptionArticleInexistant);
    EXPECT_EQ(Gestion->EnCoursMajDJ(), 0);
    EXPECT_TRUE(Gestion->CoursDejaRevusSiRepasTouche().empty());
}

// Without half-board nothing is re-evaluated: the lunch breach stays.
TEST_F(TMidiEssai, SansDemiPension) {
    Base->ParametresGrille->SetActivationDemiPension(false);
    const uint32_t v = ViolationRepas(4, 44, {Cousins[0]});
    Poser(Evalue, 44, Aucune());
    EXPECT_TRUE(Existe(v));
}

// Five lunch breaches of day 4, each held by one course over the lunch window: each course
// re-evaluated covers the next breach, so the re-evaluations nest; the nesting stops at the
// third level.
TEST_F(TMidiEssai, TroisNiveauxAuPlus) {
    std::vector<uint32_t> cours;
    Construire([&] {
        for (int i = 0; i < 5; ++i) {
            cours.push_back(CoursPlace(1, 44, Semaines(1, 4)));
            Lier(cours.back(), GProf, Professeur);
            Hebdomadaire(cours.back());
        }
    });
    for (uint32_t i = 0; i < cours.size(); ++i) ViolationRepas(4, 44, {cours[i]}, i);
    const bool actif = OptionsLibrairies.trace.actif;
    TTracesCalculateur &t = *TracesCalculateur();
    QString texte;
    OptionsLibrairies.trace.actif = true;
    t.SetAvecMessageTraceCritique(false);
    t.SetStream(std::make_unique<QTextStream>(&texte));
    t.SetTracesActives(MasqueTrace(tcPoserViolation));
    Poser(Evalue, 44, Aucune());
    t.SetTracesActives(0);
    t.SetStream(nullptr);
    t.SetAvecMessageTraceCritique(true);
    OptionsLibrairies.trace.actif = actif;
    EXPECT_TRUE(texte.contains(u"###3 MIDI"_s)) << texte.toStdString();
    EXPECT_FALSE(texte.contains(u"###4 MIDI"_s));
    EXPECT_EQ(Gestion->EnCoursMajDJ(), 0);
}
