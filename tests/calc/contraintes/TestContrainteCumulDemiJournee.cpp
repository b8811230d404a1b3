#include "calc/contraintes/ContrainteCumulDemiJournee.h"

#include "calc/contraintes/JeuUnitaireEssai.h"

#include "calc/noyau/CumulParPlace.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

namespace {

// The engine with fixed limits, counting every cousin.
class TCumulEssai : public TContrainteCumulDemiJournee {
public:
    TCumulEssai(TBaseViVur &ABase, bool AJumeaux)
        : TContrainteCumulDemiJournee(ABase, {}, DiagMaximumHoraireRessourceJourneeAB, AJumeaux) {}
    void Initialiser(TValeursPlaces &AValeurs, TypeDomaine ADomaine) override {
        TContrainteCumulDemiJournee::Initialiser(AValeurs, ADomaine);
        InitialiserSeuils(Matin, Soir, Journee, ADomaine, Tolerance);
        InstancierCumuls();
    }
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeurs, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override {
        CumulerCousin(ARelation, ADomaine, AValeurs,
                      GenantsForces.empty() ? AGenants : GenantsForces.data());
    }
    void Finaliser(TValeursPlaces &AValeurs, TypeDomaine ADomaine) override {
        FinaliserCumuls(AValeurs, ADomaine, DiagMaximumHoraireRessourceJourneeQ,
                        DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ,
                        DiagMaximumHoraireRessourceMatinOuSoirQ, DiagnoPourRessource);
        TContrainteCumulDemiJournee::Finaliser(AValeurs, ADomaine);
    }
    uint32_t Matin = 0, Soir = 0, Journee = 0;
    bool Tolerance = false;
    // One entry per place of the cousin's day, when not empty.
    std::vector<TypeDomaine> GenantsForces;
};

// Ten places a day, the morning 0 to 3, the afternoon 4 to 9.
struct CumulEssai : TJeuUnitaireEssai {
    uint32_t Division = 0;
    TCumulEssai *Cumul = nullptr;

    void SetUp() override {
        SemainesAB(4);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(4);
        Construire([&] { Division = Classe(u"6A"_s); });
    }
    uint32_t CoursDeClasse(uint32_t ADuree, TypeDomaine ADomaine = Semaines(1, 4)) {
        uint32_t c = 0;
        Construire([&] {
            c = Cours(ADuree, ADomaine);
            Lier(c, GClasse, Division);
        });
        return c;
    }
    void Cousin(uint32_t ADuree, uint32_t APlace, TypeDomaine ADomaine = Semaines(1, 4)) {
        Construire([&] { Lier(CoursPlace(ADuree, APlace, ADomaine), GClasse, Division); });
    }
    void Preparer(uint32_t AMatin, uint32_t ASoir, uint32_t AJournee, bool AJumeaux = false) {
        Cumul = CreerJeu(std::make_unique<TCumulEssai>(*Base, AJumeaux));
        Cumul->Matin = AMatin;
        Cumul->Soir = ASoir;
        Cumul->Journee = AJournee;
    }
    std::set<uint32_t> Plage(uint32_t ADebut, uint32_t AFin) const {
        std::set<uint32_t> r;
        for (uint32_t p = ADebut; p <= AFin; ++p) r.insert(p);
        return r;
    }
};

} // namespace

// The limit itself is allowed, one place more is forbidden, with the morning diagnostic; the
// afternoon and the other days are untouched.
TEST_F(CumulEssai, MaximumDuMatin) {
    const uint32_t evalue = CoursDeClasse(1);
    Cousin(2, 0);
    Preparer(3, 0, 0);
    Evaluer(evalue, Semaines(1, 4));
    ASSERT_EQ(PlacesParJour(), 10u);
    EXPECT_TRUE(Interdites(Semaines(1, 4), 1).empty());

    Cousin(1, 2);
    Preparer(3, 0, 0);
    Evaluer(evalue, Semaines(1, 4));
    EXPECT_EQ(Interdites(Semaines(1, 4), 1), Plage(0, 3));
    for (uint32_t p = 0; p <= 3; ++p)
        EXPECT_TRUE(Valeurs->DiagnosticsALaPlace(int32_t(p), Semaines(1, 4))
                        .Contient(DiagMaximumHoraireRessourceMatinQ))
            << p;
}

// Table of the limits: a limit of 0 is off; the afternoon and the day are checked alike.
TEST_F(CumulEssai, LimitesParDemiJourneeEtJournee) {
    struct Cas {
        const char *Nom;
        uint32_t Matin, Soir, Journee, Duree;
        std::set<uint32_t> Interdites;
    };
    // The cousins: 3 morning places and 4 afternoon places on day 0.
    const std::vector<Cas> cas{
        {"aucune limite", 0, 0, 0, 1, {}},
        {"apres-midi atteint", 0, 4, 0, 1, {4, 5, 6, 7, 8, 9}},
        {"apres-midi large", 0, 5, 0, 1, {}},
        {"journee", 0, 0, 7, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"journee large", 0, 0, 8, 1, {}},
        // Alone over the limit: forbidden only where a cousin counts.
        {"cours seul au-dessus", 1, 0, 0, 2, {0, 1, 2, 3}},
    };
    const uint32_t cours1 = CoursDeClasse(1), cours2 = CoursDeClasse(2);
    Cousin(3, 0);
    Cousin(4, 6);
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Preparer(c.Matin, c.Soir, c.Journee);
        Evaluer(c.Duree == 1 ? cours1 : cours2, Semaines(1, 4));
        std::set<uint32_t> jour0;
        for (uint32_t p : Interdites(Semaines(1, 4), c.Duree))
            if (p < 10) jour0.insert(p);
        EXPECT_EQ(jour0, c.Interdites);
        // No cousin on the other days.
        EXPECT_EQ(Interdites(Semaines(1, 4), c.Duree), jour0);
    }
}

// Twin cycles double the limits and count a week-A cousin in week B too; a weekly course
// counts twice. The substitute set does not take the twin variant.
TEST_F(CumulEssai, CyclesJumeaux) {
    const uint32_t evalue = CoursDeClasse(1);
    Cousin(3, 0, Semaines(1, 1));
    Preparer(0, 0, 2, true);
    Evaluer(evalue, Semaines(1, 2));
    // 3 + 1 against 4, in week 1 and in its twin.
    EXPECT_TRUE(Interdites(Semaines(1, 2), 1).empty());
    // Without twins week 1 is at 3 + 1 against 2 and week 2 holds no cousin.
    Preparer(0, 0, 2, false);
    Evaluer(evalue, Semaines(1, 2));
    EXPECT_EQ(Interdites(Semaines(1, 1), 1), Plage(0, 9));
    EXPECT_TRUE(Interdites(Semaines(2, 2), 1).empty());

    // A weekly course counts twice: 3 + 2 against 4.
    Construire([&] {
        TypeCours c = Base->XiCours->GetExistant(evalue);
        c.Periode = TypeGenrePeriode::SemaineAB;
        Base->XiCours->Modifier(evalue, c);
    });
    Preparer(0, 0, 2, true);
    Evaluer(evalue, Semaines(1, 2));
    EXPECT_EQ(Interdites(Semaines(1, 1), 1), Plage(0, 9));
    EXPECT_EQ(Interdites(Semaines(2, 2), 1), Plage(0, 9));

    // The substitute set does not take the twin variant.
    Cumul = CreerJeu(std::make_unique<TCumulEssai>(*Base, true), true);
    EXPECT_FALSE(Cumul->Applicable(Semaines(1, 2)));
}

// The tolerance of a non-strict fortnight adds half a sequence to each active limit.
TEST_F(CumulEssai, ToleranceQuinzaine) {
    for (uint32_t placesParSequence : {1u, 2u}) {
        SCOPED_TRACE(placesParSequence);
        Base = CreerBaseEcoleEssai();
        SetUp();
        Base->ParametresGrille->SetPlacesParSequence(placesParSequence);
        Base->ParametresGrille->SetSequencesParJour(10 / placesParSequence);
        const uint32_t evalue = CoursDeClasse(1);
        Cousin(3, 0);
        Preparer(3, 0, 0);
        Cumul->Tolerance = true;
        Evaluer(evalue, Semaines(1, 4));
        EXPECT_EQ(Interdites(Semaines(1, 4), 1).empty(), placesParSequence == 2);
    }
}

// The totals come from the pool and go back to it.
TEST_F(CumulEssai, CumulsRendusALaReserve) {
    const uint32_t evalue = CoursDeClasse(1);
    Cousin(2, 0);
    Preparer(3, 3, 3);
    Evaluer(evalue, Semaines(1, 4));
    const int32_t reserve = TCumulParPlace::NombreEnReserve();
    Evaluer(evalue, Semaines(1, 4));
    EXPECT_EQ(TCumulParPlace::NombreEnReserve(), reserve);
    EXPECT_GE(reserve, 6);
}

// Where the cousin is in the way of the course (those weeks of a start place), it does not
// count against the limit there.
TEST_F(CumulEssai, CousinGenantNeComptePas) {
    const uint32_t evalue = CoursDeClasse(1);
    Cousin(3, 0);
    Preparer(3, 0, 0);
    Cumul->GenantsForces.assign(10, TypeDomaine());
    Cumul->GenantsForces[1] = Semaines(1, 4);
    Cumul->GenantsForces[2] = Semaines(1, 2);
    Evaluer(evalue, Semaines(1, 4));
    EXPECT_EQ(Interdites(Semaines(3, 4), 1), (std::set<uint32_t>{0, 2, 3}));
    for (uint32_t semaine : {1u, 2u})
        EXPECT_EQ(Interdites(Semaines(semaine, semaine), 1), (std::set<uint32_t>{0, 3}));
}
