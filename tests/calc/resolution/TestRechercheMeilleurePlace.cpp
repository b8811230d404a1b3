#include "calc/resolution/ResolutionEssai.h"

#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/CoursComplices.h"
#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/resolution/RechercheMeilleurePlace.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"

#include <functional>
#include <set>

namespace {

class TInterruptionEssai : public TObjetInterfacable, public IInterruptible {
    TAV_INTERFACES(TInterruptionEssai, TObjetInterfacable, IInterruptible)
public:
    TInterruptionEssai() : TObjetInterfacable(true) {}
    bool Interrompre = false;
    bool InterruptionDemandee() override { return Interrompre; }
};

class TJugeEssai : public TObjetInterfacable, public IAmeliorationOptim {
    TAV_INTERFACES(TJugeEssai, TObjetInterfacable, IAmeliorationOptim)
public:
    TJugeEssai() : TObjetInterfacable(true) {}
    bool Reponse = false;
    bool EstUneAmelioration(const TypeEnsembleCardinal &, TypeDomaine) override { return Reponse; }
};

// Tied courses that always answer one set, whatever the place.
class TComplicesEssai : public TObjetInterfacable,
                        public ICreateurCoursComplices,
                        public ICoursComplices {
    TAV_INTERFACES(TComplicesEssai, TObjetInterfacable, ICreateurCoursComplices, ICoursComplices)
public:
    TComplicesEssai() : TObjetInterfacable(true) {}
    TypeEnsembleCardinal Ensemble;
    TPtr<ICoursComplices> CreerCoursComplices(const TypeDateEffet &, TypeDomaine) override {
        return TPtr<ICoursComplices>(static_cast<ICoursComplices *>(this));
    }
    bool ChercherPourCoursNumeroEvalue(uint32_t, TypeDomaine, const TypeDiagnostics &,
                                       TValeursPlacesAssouplies &, uint32_t, TypeGenrePeriode, bool,
                                       bool) override {
        return true;
    }
    int32_t TrouverEtTrierEnsemblesGenants(int32_t, TValeursPlacesAssouplies &) override {
        return 1;
    }
    TypeEnsembleCardinal GetEnsemblesGenants(int32_t) const override { return Ensemble; }
};

} // namespace

struct TRechercheMeilleurePlaceEssai : TResolutionEssai {
    uint32_t P1 = 0;

    void Poser(uint32_t ACours, uint32_t APlace) {
        Faux->Placer(TypeDateEffet(), ACours, APlace, TypeGenrePeriode::SemaineAB, 0, Annee, {});
    }
    // The teacher's ten places all taken by placed courses; the course ACours unplaced.
    std::vector<uint32_t> GrillePleine() {
        std::vector<uint32_t> cours;
        for (uint32_t p = 0; p < 10; ++p) {
            cours.push_back(CoursDe({{GProf, P1}}));
            Poser(cours.back(), p);
        }
        return cours;
    }
    TypeCoursADeposer Entree(TRechercheMeilleurePlace &ARecherche, uint32_t ACours) {
        TypeCoursADeposer e = ARecherche.CoursADeposerDe(ACours, 1);
        e.DomaineTraitement = ARecherche.DomaineTraitementCours(ACours, Annee);
        return e;
    }
};

// Budget 0 and no free place: false, the limit reached, the course among the failures and
// every row as before.
TEST_F(TRechercheMeilleurePlaceEssai, BudgetNulSansPlaceLibre) {
    uint32_t c = 0;
    Construire([&] {
        P1 = Prof(QStringLiteral("Martin"));
        GrillePleine();
        c = CoursDe({{GProf, P1}});
    });
    Ouvrir();
    const auto avant = Instantane();
    TRechercheMeilleurePlace recherche(*Base, TypeDateEffet(), nullptr, roPlacementMeilleurePlace,
                                       Annee);
    TypeEnsembleCardinal echecs;
    EXPECT_FALSE(recherche.ChercherMeilleurePlace({c}, false, {Entree(recherche, c)}, echecs));
    EXPECT_TRUE(recherche.FLimiteResoluteurAtteinte);
    EXPECT_TRUE(echecs.Contains(c));
    EXPECT_EQ(Instantane(), avant);
}

// A chain: C's only place is held by D, D's only other place by E, E has free places. With a
// depth limit of 2 D may not remove E: nothing changes and the limit is reported. Deeper, or
// with a level far above the maximum (clamped), the chain is solved without any clash.
TEST_F(TRechercheMeilleurePlaceEssai, ChaineEtLimiteDeProfondeur) {
    struct Cas {
        uint32_t niveauMax;
        bool succes;
    };
    for (const Cas &cas : {Cas{2, false}, Cas{3, true}, Cas{0, true}, Cas{1000000, true}}) {
        SCOPED_TRACE(cas.niveauMax);
        uint32_t c = 0, d = 0, e = 0;
        Construire([&] {
            P1 = Prof(QStringLiteral("Martin"));
            c = CoursDe({{GProf, P1}});
            d = CoursDe({{GProf, P1}});
            e = CoursDe({{GProf, P1}});
            Ouvertes(c, {2});
            Ouvertes(d, {2, 7});
            Ouvertes(e, {7, 8, 9});
            Poser(d, 2);
            Poser(e, 7);
        });
        Ouvrir();
        const auto avant = Instantane();
        TRechercheMeilleurePlace recherche(*Base, TypeDateEffet(), nullptr, roResolutionCours,
                                           Annee);
        recherche.FNiveauRecursiviteMax = cas.niveauMax;
        EXPECT_EQ(recherche.RechercheMeilleurePlace(Entree(recherche, c)), cas.succes);
        if (cas.succes) {
            EXPECT_EQ(Ligne(c).Place, 2u);
            EXPECT_EQ(Ligne(d).Place, 7u);
            EXPECT_EQ(Ligne(e).Etat, Pose);
            EXPECT_NE(Ligne(e).Place, 7u);
            EXPECT_EQ(recherche.FCoursDeplacesDernierSucces, (TypeEnsembleCardinal{c, d, e}));
        } else {
            EXPECT_TRUE(recherche.FLimiteResoluteurAtteinte);
            EXPECT_EQ(Instantane(), avant);
        }
        EXPECT_TRUE(SansChevauchement(*Base));
        FermerContraintesCoursDeBase(*Base);
        Base = CreerBaseEcoleEssai();
        SetUp();
    }
}

// The removal budgets by kind, depth and options; the depth limit, clamped, ends them.
TEST_F(TRechercheMeilleurePlaceEssai, BudgetsDeDepose) {
    Construire([&] {});
    Ouvrir();
    struct Cas {
        TypeResolutionOptimisation genre;
        TypeOptionsResolutionOptimisation options;
        uint32_t niveauMax;
        std::array<int32_t, 5> parNiveau; // depths 1 to 5
    };
    const Cas cas[] = {
        {roResolutionCours, {}, 0, {3, 1, 1, 1, 1}},
        {roPlacerAmenager, {}, 0, {6, 3, 3, 2, 2}},
        {roResoluteurMonoCours, {}, 0, {4, 2, 1, 1, 1}},
        {roResoluteurIntegreSolutionEchec, {}, 0, {5, 0, 0, 0, 0}},
        {roResoluteurIntegreBasique, {}, 0, {4, 0, 0, 0, 0}},
        {roPlacementMeilleurePlace, {optIncNiveau2}, 0, {0, 1, 1, 1, 1}},
        {roResolutionCours, {optIncNiveau1, optIncNiveau2}, 0, {4, 2, 2, 2, 2}},
        {roResolutionCours, {optHeuristiqueSolutionEchec, optIncNiveau1}, 0, {5, 1, 1, 1, 1}},
        {roResolutionCours, {}, 2, {3, 0, 0, 0, 0}},
        {roResolutionCours, {}, 1, {0, 0, 0, 0, 0}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(int(c.genre));
        TRechercheMeilleurePlace r(*Base, TypeDateEffet(), nullptr, c.genre, Annee);
        r.FOptions = c.options;
        r.FNiveauRecursiviteMax = c.niveauMax;
        for (uint32_t n = 1; n <= 5; ++n)
            EXPECT_EQ(r.NombreDeposesAutorises(n, 0), c.parNiveau[n - 1]) << n;
    }
    TRechercheMeilleurePlace r(*Base, TypeDateEffet(), nullptr, roResolutionCours, Annee);
    for (uint32_t niveauMax : {0u, cNiveauRecursiviteLimite + 1, 4000000000u}) {
        r.FNiveauRecursiviteMax = niveauMax;
        EXPECT_EQ(r.NiveauRecursiviteEffectif(), cNiveauRecursiviteLimite);
        EXPECT_EQ(r.NombreDeposesAutorises(cNiveauRecursiviteLimite, 0), 0);
    }
    TRechercheMeilleurePlace pas(*Base, TypeDateEffet(), nullptr, roResoluteurPasAPas, Annee);
    pas.FNombreReplacementsAutorises = 3;
    EXPECT_EQ(pas.NombreDeposesAutorises(1, 1), 2);
    EXPECT_EQ(pas.NombreDeposesAutorises(2, 5), 0);
}

// A course already at its best free place stays and the answer is false; one elsewhere
// moves to the best place (earliest in the day), and an interrupted search changes nothing.
TEST_F(TRechercheMeilleurePlaceEssai, PlacementMeilleurePlace) {
    uint32_t a = 0, b = 0;
    Construire([&] {
        P1 = Prof(QStringLiteral("Martin"));
        a = CoursDe({{GProf, P1}});
        b = CoursDe({{GProf, P1}});
        Poser(a, 0);
        Poser(b, 3);
    });
    Ouvrir();
    const auto avant = Instantane();
    {
        TRechercheMeilleurePlace r(*Base, TypeDateEffet(), nullptr, roPlacementMeilleurePlace,
                                   Annee);
        EXPECT_FALSE(r.PlacementMeilleurePlace(a, Annee));
        EXPECT_EQ(Instantane(), avant);
    }
    {
        TPtr<TInterruptionEssai> arret = Creer<TInterruptionEssai>();
        arret->Interrompre = true;
        TRechercheMeilleurePlace r(*Base, TypeDateEffet(), arret.get(), roPlacementMeilleurePlace,
                                   Annee);
        EXPECT_FALSE(r.PlacementMeilleurePlace(b, Annee));
        EXPECT_EQ(Instantane(), avant);
    }
    TRechercheMeilleurePlace r(*Base, TypeDateEffet(), nullptr, roPlacementMeilleurePlace, Annee);
    EXPECT_TRUE(r.PlacementMeilleurePlace(b, Annee));
    EXPECT_EQ(Ligne(b).Place, 5u);
    EXPECT_EQ(Ligne(a).Place, 0u);
    EXPECT_TRUE(SansChevauchement(*Base));
}

// An empty list succeeds at once; with a judge and the check on, the judge decides.
TEST_F(TRechercheMeilleurePlaceEssai, ListeVideEtJuge) {
    Construire([&] {});
    Ouvrir();
    TPtr<TJugeEssai> juge = Creer<TJugeEssai>();
    for (bool reponse : {false, true}) {
        TRechercheMeilleurePlace r(*Base, TypeDateEffet(), nullptr, roResolutionCours, Annee);
        r.FIntfOptim = juge.get();
        juge->Reponse = reponse;
        TypeEnsembleCardinal echecs;
        EXPECT_EQ(r.ChercherMeilleurePlace({7}, false, {}, echecs), reponse);
        EXPECT_TRUE(r.ChercherMeilleurePlace({7}, true, {}, echecs));
        EXPECT_EQ(r.FCoursDeplacesDernierSucces, TypeEnsembleCardinal{7});
    }
}

// The candidate places: an imposed course in the way is never a candidate, a movable one
// is; a single-place range gives at most one candidate; the own place is skipped only when
// its week kind is a real one.
TEST_F(TRechercheMeilleurePlaceEssai, PlacesCandidates) {
    uint32_t c = 0, impose = 0, mobile = 0;
    Construire([&] {
        P1 = Prof(QStringLiteral("Martin"));
        c = CoursDe({{GProf, P1}});
        impose = CoursDe({{GProf, P1}});
        mobile = CoursDe({{GProf, P1}});
        Poser(impose, 2);
        Poser(mobile, 3);
        TypeCours l = Base->XiCours->GetExistant(impose);
        l.Etat = Impose;
        Base->XiCours->Modifier(impose, l);
    });
    Ouvrir();
    TValeursPlacesAssouplies valeurs(*Base);
    JeuDeContraintesCoursAnnuel(*Base).AppliquerContraintesCoursNumero(
        TypeDateEffet(), c, Annee, meEvaluerCoursSolutionEchec, nullptr, nullptr, {}, valeurs,
        cModeAutomatique);
    const TypeDomainesSemaines domaines{TypeDomaine(), TypeDomaine(), Annee};
    TRechercheMeilleurePlace r(*Base, TypeDateEffet(), nullptr, roResolutionCours, Annee);
    TypeCoursADeposer propre = r.CoursADeposerDe(c, 1);
    struct Cas {
        const char *nom;
        uint32_t min, max;
        uint32_t propre;
        TypeGenrePeriode semainePropre;
        std::vector<uint32_t> libres, avecGenants;
    };
    const Cas cas[] = {
        {"toutes", 0, 9, 0, TypeGenrePeriode::SemaineQ, {0, 5, 1, 6, 7, 8, 4, 9}, {3}},
        {"place imposée", 2, 2, 0, TypeGenrePeriode::SemaineQ, {}, {}},
        {"place du mobile", 3, 3, 0, TypeGenrePeriode::SemaineQ, {}, {3}},
        {"place libre", 5, 5, 0, TypeGenrePeriode::SemaineQ, {5}, {}},
        {"propre place", 0, 1, 0, TypeGenrePeriode::SemaineAB, {1}, {}},
        {"propre place sans semaine", 0, 1, 0, TypeGenrePeriode::SemaineQ, {0, 1}, {}},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        propre.AnciennePlace = k.propre;
        propre.AnciennePeriode = k.semainePropre;
        TypePlacesCandidates libres, avecGenants;
        EnumererPlacesCandidates(*Base, c, valeurs, {DiagAucun, DiagVoeuCours, DiagVoeuRessource},
                                 {TypeGenrePeriode::SemaineAB}, domaines, k.min, k.max, {c}, propre,
                                 false, false, libres, avecGenants);
        std::vector<uint32_t> l, g;
        for (const TypePlaceCandidate &p : libres) {
            EXPECT_EQ(p.Semaine, TypeGenrePeriode::SemaineAB);
            l.push_back(p.Place);
        }
        for (const TypePlaceCandidate &p : avecGenants) g.push_back(p.Place);
        EXPECT_EQ(l, k.libres);
        EXPECT_EQ(g, k.avecGenants);
    }
}

// With the solver's traces on, the search writes its nodes: the course sought, the place
// tested with what it removed, the confirmation and the outcome of each node.
TEST_F(TRechercheMeilleurePlaceEssai, LignesDeTrace) {
    uint32_t c = 0, d = 0;
    Construire([&] {
        P1 = Prof(QStringLiteral("Martin"));
        c = CoursDe({{GProf, P1}});
        d = CoursDe({{GProf, P1}});
        Ouvertes(c, {2});
        Ouvertes(d, {2, 7});
        Poser(d, 2);
    });
    Ouvrir();
    TRechercheMeilleurePlace recherche(*Base, TypeDateEffet(), nullptr, roResolutionCours, Annee);
    bool trouve = false;
    const QString texte = LignesTracees(MasqueTrace(tcResoluteur), [&] {
        trouve = recherche.RechercheMeilleurePlace(Entree(recherche, c));
    });
    ASSERT_TRUE(trouve);
    for (const QString &attendu :
         {QStringLiteral("~~~1 ChercherMeilleurePlace cours %1 frères {} total déplacés {%1}")
              .arg(c),
          QStringLiteral("cours %1 testé p 2 s H, déposés {%2}").arg(c).arg(d),
          QStringLiteral("cours %1 CONFIRME (frères replacés)").arg(c),
          QStringLiteral("~~~1 TROUVE meilleure place pour cours %1").arg(c),
          QStringLiteral("~~~2 TROUVE meilleure place pour cours %1").arg(d)})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n"
                                             << texte.toStdString();
}

// A teacher with two places a day: once D is taken off C's only place, X and Y on the same
// day still keep it out, together (neither alone is a course in the way). The tied courses
// name X; it is taken off too, C placed, D and X placed again on the other days, and the
// tested place's line names X among the removed courses.
TEST_F(TRechercheMeilleurePlaceEssai, GenantsIndirectsRetiresEtTraces) {
    uint32_t c = 0, d = 0, x = 0, y = 0;
    for (int32_t i = 0; i < 7; ++i) Base->ParametresGrille->SetJoursOuvres(i, i < 3);
    Construire([&] {
        P1 = Prof(QStringLiteral("Martin"));
        const uint32_t n = Base->XiProfesseur->GetExistant(P1).NumeroContraintes;
        TypeContraintesProfesseur k = Base->XiContraintesProfesseur->GetExistant(n);
        k.MaxHeuresParJour = 2;
        Base->XiContraintesProfesseur->Modifier(n, k);
        c = CoursDe({{GProf, P1}});
        d = CoursDe({{GProf, P1}});
        x = CoursDe({{GProf, P1}});
        y = CoursDe({{GProf, P1}});
        Ouvertes(c, {2});
        Ouvertes(d, {2, 7});
        Ouvertes(x, {0, 12});
        Ouvertes(y, {4});
        Poser(d, 2);
        Poser(x, 0);
        Poser(y, 4);
    });
    Ouvrir();
    TPtr<TComplicesEssai> complices = Creer<TComplicesEssai>();
    complices->Ensemble = {x};
    Base->DictionnaireExtensions().AjouterExtension(
        ICreateurCoursComplices::IID,
        TPtr<IInterface>(static_cast<ICreateurCoursComplices *>(complices.get())));
    TRechercheMeilleurePlace recherche(*Base, TypeDateEffet(), nullptr, roResolutionCours, Annee);
    recherche.FOptions = {optGenantsIndirects};
    bool trouve = false;
    const QString texte = LignesTracees(MasqueTrace(tcResoluteur), [&] {
        trouve = recherche.RechercheMeilleurePlace(Entree(recherche, c));
    });
    ASSERT_TRUE(trouve) << texte.toStdString();
    EXPECT_EQ(Ligne(c).Place, 2u);
    EXPECT_EQ(Ligne(d).Place, 7u);
    EXPECT_EQ(Ligne(x).Place, 12u);
    EXPECT_TRUE(SansChevauchement(*Base));
    const QString attendu =
        QStringLiteral("cours %1 testé p 2 s H, déposés {%2, %3} dont gênants {%3}")
            .arg(c)
            .arg(d)
            .arg(x);
    EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
}
