#include "services/calendrier/ServiceCalendrier.h"
#include "services/calendrier/ServiceGestionFrequences.h"
#include "services/disponibilites/ServiceDisponibilite.h"
#include "services/parametres/ServiceParametresAnnee.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/CoursEssai.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr size_t H = size_t(TypeFrequencePlace::H);
constexpr size_t QZ1 = size_t(TypeFrequencePlace::QZ1);
constexpr size_t QZ2 = size_t(TypeFrequencePlace::QZ2);

// One character per week from week 1: 'A', 'B', '.' for a week of no frequency.
TypeDomainesFrequences Domaines(const char *ASemaines) {
    TypeDomainesFrequences d;
    for (uint32_t w = 1; ASemaines[w - 1]; ++w) {
        if (ASemaines[w - 1] == '.') continue;
        d[H].AjouterCycle(w);
        d[ASemaines[w - 1] == 'A' ? QZ1 : QZ2].AjouterCycle(w);
    }
    return d;
}

QString Semaines(const TypeDomainesFrequences &D, size_t ANombre) {
    QString r;
    for (uint32_t w = 1; w <= ANombre; ++w) {
        const bool a = D[QZ1].Contient(w), b = D[QZ2].Contient(w);
        if ((a || b) != D[H].Contient(w)) return QStringLiteral("H incohérent");
        r += a && b ? QChar('?') : a ? QChar('A') : b ? QChar('B') : QChar('.');
    }
    return r;
}

// One character per week from week 1, 'x' for a week wholly off.
TypeDomaine Feries(const char *AFeries) {
    TypeDomaine d;
    for (uint32_t w = 1; AFeries[w - 1]; ++w)
        if (AFeries[w - 1] == 'x') d.AjouterCycle(w);
    return d;
}

struct CasFeries {
    const char *avant;
    const char *anciensFeries;
    const char *nouveauxFeries;
    bool repercuter;
    const char *apres;
};

const CasFeries casFeries[] = {
    // A reopened week after an A week and before a holiday becomes B; the weeks after it keep
    // their frequency, or alternate from it when the change is carried on.
    {"ABA..BA", "...xx..", "....x..", false, "ABAB.BA"},
    {"ABA..BA", "...xx..", "....x..", true, "ABAB.AB"},
    // Three reopened weeks after a B week.
    {"AB...A", "..xxx.", "......", false, "ABABAA"},
    {"AB...A", "..xxx.", "......", true, "ABABAB"},
    // No school week before it: A.
    {".BA", "x..", "...", false, "ABA"},
    // A new holiday leaves every domain; carried on, the weeks after alternate from the last
    // A or B week before it, holidays skipped.
    {"ABABAB", "......", "..x...", false, "AB.BAB"},
    {"ABABAB", "......", "..x...", true, "AB.ABA"},
    {"ABAB.BAB", "....x...", "..x.x...", true, "AB.A.BAB"},
    // Weeks outside the year (5 to 8 here) are not made school weeks by the realternation.
    {"A..B....", ".xx.....", "..x.....", true, "AB.A...."},
    // Nothing changed.
    {"ABAB", "....", "....", true, "ABAB"},
};

TEST(DomainesFrequencesApresModifCyclesFeries, Cas) {
    for (const CasFeries &c : casFeries) {
        SCOPED_TRACE(std::string(c.avant) + " " + c.nouveauxFeries + (c.repercuter ? " R" : ""));
        const TypeDomainesFrequences d = DomainesFrequencesApresModifCyclesFeries(
            Domaines(c.avant), Feries(c.anciensFeries), Feries(c.nouveauxFeries), c.repercuter);
        EXPECT_EQ(Semaines(d, strlen(c.avant)), QString::fromLatin1(c.apres));
        for (const TypeDomaine &x : d) EXPECT_TRUE((x * Feries(c.nouveauxFeries)).EstVide());
    }
}

// Records the weeks it makes room on; told to, refuses after the rest was written.
class TSubstitutsEssai : public TFauxSubstitut {
    TAV_CLASSE(TSubstitutsEssai, TFauxSubstitut)
public:
    using TFauxSubstitut::TFauxSubstitut;
    QList<TypeDomaine> FairePlace;
    void FairePlaceTousSubstituts(TypeDomaine ADomaine) override {
        FairePlace.append(ADomaine);
        Refus();
    }
};

struct TEssaiGestionFrequences : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceGestionFrequences> Service;
    TPtr<TSubstitutsEssai> Substituts;
    TPtr<TFauxFacadeCours> Facade;

    TEssaiGestionFrequences() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceParametresAnnee>(&Liste, Base.get());
        ::Creer<TServiceCalendrier>(&Liste, Base.get());
        ::Creer<TServiceDisponibilite>(&Liste, Base.get());
        Substituts = ::Creer<TSubstitutsEssai>(&Liste, Base.get());
        Facade = ::Creer<TFauxFacadeCours>(&Liste, Base.get());
        Service = ::Creer<TServiceGestionFrequences>(&Liste, Base.get());
        Stocker(Domaines("ABABAB"));
    }
    ~TEssaiGestionFrequences() override {
        Service.reset();
        Substituts.reset();
        Facade.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    void Stocker(const TypeDomainesFrequences &D) {
        for (size_t f : {H, QZ1, QZ2})
            Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace(f), D[f]);
    }
    TypeDomainesFrequences Stockes() const {
        TParametresAnnee &a = *Base->ParametresAnnee;
        return {a.GetDomaineFrequence(TypeFrequencePlace::H),
                a.GetDomaineFrequence(TypeFrequencePlace::QZ1),
                a.GetDomaineFrequence(TypeFrequencePlace::QZ2)};
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
};

TEST_F(TEssaiGestionFrequences, UneSemaineAEtBEstRefuseeAvantToutChangement) {
    TypeDomainesFrequences d = Domaines("ABABAB");
    d[QZ1].AjouterCycle(2);
    const TInstantaneBase avant = Instantane();
    TCardinalDynArray deposes;
    EXPECT_THROW(Service->AffecterDomainesFrequences(TypeDateEffet::MakeAnnuel, d, false, deposes),
                 EArgumentInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_TRUE(Substituts->FairePlace.isEmpty());
}

TEST_F(TEssaiGestionFrequences, AffecterDomainesFrequences) {
    struct Cas {
        const char *nouveaux;
        TypeDomaine entrees; // weeks that newly entered a frequency
    };
    const Cas cas[] = {
        {"ABABAB", TypeDomaine()},
        // Week 2 from B to A, week 7 new.
        {"AAABABA", TypeDomaine::FromArray({2, 7})},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nouveaux);
        Stocker(Domaines("ABABAB"));
        Substituts->FairePlace.clear();
        TCardinalDynArray deposes{99};
        Service->AffecterDomainesFrequences(TypeDateEffet::MakeAnnuel, Domaines(c.nouveaux), false,
                                            deposes);
        EXPECT_EQ(Semaines(Stockes(), 8), Semaines(Domaines(c.nouveaux), 8));
        EXPECT_TRUE(deposes.isEmpty());
        ASSERT_EQ(Substituts->FairePlace.size(), 1);
        EXPECT_EQ(Substituts->FairePlace[0], c.entrees);
    }
}

TEST_F(TEssaiGestionFrequences, UnRefusEnCoursDeRouteAnnuleTout) {
    const TInstantaneBase avant = Instantane();
    Substituts->Refuser = true;
    TCardinalDynArray deposes;
    EXPECT_THROW(Service->AffecterDomainesFrequences(TypeDateEffet::MakeAnnuel, Domaines("BABABA"),
                                                     false, deposes),
                 EEtapeRefusee);
    EXPECT_EQ(Substituts->FairePlace.size(), 1);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    bool deposes2 = true;
    EXPECT_THROW(Service->MajDomainesFrequencesApresModifCyclesFeries(TypeDateEffet::MakeAnnuel,
                                                                      TypeDomaine(), Feries("..x"),
                                                                      true, false, deposes2),
                 EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiGestionFrequences, ApresModifCyclesFeries) {
    bool deposes = true;
    Service->MajDomainesFrequencesApresModifCyclesFeries(TypeDateEffet::MakeAnnuel, TypeDomaine(),
                                                         Feries("..x"), true, false, deposes);
    EXPECT_FALSE(deposes);
    EXPECT_EQ(Semaines(Stockes(), 6), QStringLiteral("AB.ABA"));
    // Weeks 4 and 6 became A, week 5 B.
    ASSERT_EQ(Substituts->FairePlace.size(), 1);
    EXPECT_EQ(Substituts->FairePlace[0], TypeDomaine::FromArray({4, 5, 6}));
}

// Two placed courses on both weeks holding one class at one place: the first examined meets
// the second and leaves its place; the second then stands alone and stays.
TEST_F(TEssaiGestionFrequences, LesCoursQuiNeTiennentPlusSontDeposes) {
    const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
    const TypeDomaine semaines = Domaines("ABABAB")[H];
    uint32_t cours[2] = {};
    for (uint32_t &c : cours) {
        c = CreerCours(*Base, semaines, [&](TypeCours &C) {
            C.StatutCours = EnseignementNormal;
            C.Etat = Pose;
            C.Place = 2;
            C.Periode = TypeGenrePeriode::SemaineAB;
            C.DomaineCours = semaines;
        });
        LierAuCours(*Base, c, TypeGenreRessource::Classe, classe);
    }
    TCardinalDynArray deposes;
    Service->AffecterDomainesFrequences(TypeDateEffet::MakeAnnuel, Domaines("BABABA"), false,
                                        deposes);
    EXPECT_EQ(deposes, TCardinalDynArray{cours[0]});
    EXPECT_EQ(Base->XiCours->GetExistant(cours[0]).Etat, APoser);
    EXPECT_EQ(Base->XiCours->GetExistant(cours[1]).Etat, Pose);

    // Weeks that were A or B already: nothing is examined.
    Service->AffecterDomainesFrequences(TypeDateEffet::MakeAnnuel, Domaines("BABABA"), false,
                                        deposes);
    EXPECT_TRUE(deposes.isEmpty());
}

} // namespace
