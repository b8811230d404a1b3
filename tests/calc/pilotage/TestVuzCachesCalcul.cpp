/*
 * Checks which stored results survive when rows, settings or events change in a school base
 * watched by TVuzCachesCalcul. The cache tests fill the teacher's occupation, the class's cliques
 * or both, make a change, then look at what is still held. The filling has to come first, since a
 * cache that was never filled looks the same as one that was invalidated. Other tests send the
 * opening and closing events by hand, and the last one follows holiday cycles to the frequency
 * service.
 */
#include "calc/pilotage/PilotageEssai.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contrats/NotifieurCSCache.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/cliques/CacheCliquesClasses.h"
#include "school/cours/LibelleCours.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresRessources.h"
#include "school/requetes/CachePartiesLiees.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPartiesLiees.h"

#include "core/objets/DictionnaireExtensions.h"

#include <functional>

namespace {

// Records the holiday-cycle updates it is asked.
class TFrequencesEssai : public TObjetInterfacable, public IServiceGestionFrequences {
    TAV_INTERFACES(TFrequencesEssai, TObjetInterfacable, IServiceGestionFrequences)
public:
    TFrequencesEssai() : TObjetInterfacable(true) {}
    // Pairs of (former set, new set), in the order of the calls.
    std::vector<std::pair<TypeDomaine, TypeDomaine>> Appels;
    void AffecterDomainesFrequences(const TypeDateEffet &, const TypeDomaine &, const TypeDomaine &,
                                    bool, TCardinalDynArray &) override {}
    void AffecterDomainesFrequencesEtHebdomadaire(const TypeDateEffet &, const TypeDomaine &,
                                                  const TypeDomaine &, const TypeDomaine &, bool,
                                                  TCardinalDynArray &) override {}
    void MajDomainesFrequencesApresModifCyclesFeries(const TypeDateEffet &,
                                                     const TypeDomaine &AAnciens,
                                                     const TypeDomaine &ANouveaux, bool, bool,
                                                     bool &ADepositionnes) override {
        Appels.emplace_back(AAnciens, ANouveaux);
        // An output of the caller: it must be given a value here, and false reports that no course
        // lost its place.
        ADepositionnes = false;
    }
};

struct TCachesCalculEssai : TPilotageEssai {
    uint32_t P = 0, C = 0, Cours = 0, Libelle = 0;

    // A teacher and a class (two parts) sharing one course placed on day 0.
    void Ecole() {
        Construire([&] {
            P = Prof(QStringLiteral("Martin"));
            C = Classe(QStringLiteral("6A"));
            Partie(C, QStringLiteral("G1"));
            Partie(C, QStringLiteral("G2"));
            // Created but not attached to the course, so that assigning it later is a real change
            // of the row.
            Libelle = Base->XiLibelleCours->Creer(TypeLibelleCours{0, {}, QStringLiteral("Latin")});
            Cours = CoursExtrait({{GProf, P}, {GClasse, C}});
            TypeCours r = Base->XiCours->GetExistant(Cours);
            r.Etat = Pose;
            r.Place = 1;
            r.DomaineCours = Annee;
            Base->XiCours->Modifier(Cours, r);
        });
    }
    // The teacher's occupation computed and kept.
    void RemplirOccupation() {
        // Called for its side effect; the result itself is dropped.
        Base->RequetesCacheRessourceOccupation->Occupation(GProf, P, Annee);
    }
    bool OccupationEnCache() const {
        // Two situations count as not kept: no entry for the teacher, and an entry whose
        // occupation flag is missing. The pointer is tested first because the entry may be gone
        // altogether.
        const TInfosRessourceOccupation *i =
            Base->RequetesCacheRessourceOccupation->InfosExistantes({GProf, P});
        return i && i->InfosCalculees.Contient(eIROC_Occupation);
    }
    void RemplirCliques() {
        // Days 0 and 1 only: tests that read CliquesAJour must stay within them, as another day
        // would not have been filled here.
        for (uint32_t jour : {0u, 1u})
            Base->RequetesPartiesLiees->CliquesDeRessource(GClasse, C, jour, TypeDateEffet());
    }
    bool CliquesAJour(uint32_t AJour) const {
        const TCachePartiesLiees &cache = Base->RequetesPartiesLiees->CacheAnnuel();
        // The bound is tested before the index, so a day the cache does not hold counts as out of
        // date. Only the full state, cliques and parts together, is accepted as up to date.
        return AJour < cache.Jours.size() &&
               cache.Jours[AJour]->Validite(GClasse, C) == cValideCliquesEtParties;
    }
    // Changes a copy and writes it back through the table, which is the route by which a keeper
    // following the tables learns of it.
    void Modifier(const std::function<void(TypeCours &)> &AChanger) {
        TypeCours r = Base->XiCours->GetExistant(Cours);
        AChanger(r);
        Base->XiCours->Modifier(Cours, r);
    }
};

} // namespace

// What is dropped depends on the field. A new label touches nothing. A move from place 1 to place
// 6 keeps the occupation, refreshing it once, but outdates the cliques of the day left and the day
// reached. A longer duration drops the occupation and outdates day 0 alone, where the course
// stays.
TEST_F(TCachesCalculEssai, ModificationDuCoursSelonLesChamps) {
    struct Cas {
        const char *nom;
        std::function<void(TypeCours &, uint32_t)> changer;
        bool occupationGardee, jour0AJour, jour1AJour;
        int64_t rafraichissements;
    };
    const Cas cas[] = {
        {"libellé", [](TypeCours &r, uint32_t ALibelle) { r.NumeroLibelle = ALibelle; }, true, true,
         true, 0},
        {"déplacement", [](TypeCours &r, uint32_t) { r.Place = 6; }, true, false, false, 1},
        {"durée", [](TypeCours &r, uint32_t) { r.Duree = 2; }, false, false, true, 1},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // A new base for each case, because the previous one has changed the course and its
        // caches. The numbers held by the fixture belong to the old base until Ecole sets them
        // again.
        Base = CreerBaseEcoleEssai();
        TResolutionEssai::SetUp();
        Ecole();
        TVuzCachesCalcul &caches = OuvrirPilotage();
        RemplirOccupation();
        RemplirCliques();
        // Without these two checks, a false read after the change could come from a cache that was
        // empty all along.
        ASSERT_TRUE(OccupationEnCache());
        ASSERT_TRUE(CliquesAJour(0) && CliquesAJour(1));
        Modifier([&](TypeCours &r) { c.changer(r, Libelle); });
        EXPECT_EQ(OccupationEnCache(), c.occupationGardee);
        EXPECT_EQ(CliquesAJour(0), c.jour0AJour);
        EXPECT_EQ(CliquesAJour(1), c.jour1AJour);
        EXPECT_EQ(caches.RafraichissementsOccupation(), c.rafraichissements);
    }
}

// The day a move leaves and the day it reaches: a child's place counts from its father's,
// and a place at or beyond the working days stands for every day.
TEST_F(TCachesCalculEssai, JoursDUnDeplacementDeFilsOuHorsGrille) {
    struct Cas {
        const char *nom;
        bool fils;
        bool jour0AJour, jour1AJour;
    };
    // The father stands at the first place of day 1, so the child moving to its place 1 remains in
    // day 1 and day 0 keeps its cliques; read alone, place 1 would wrongly point to day 0. In the
    // second case no day can be told from the place, so both are outdated.
    for (const Cas &c : {Cas{"fils d'un père du jour 1", true, true, false},
                         Cas{"au-delà des jours ouvrés", false, false, false}}) {
        SCOPED_TRACE(c.nom);
        Base = CreerBaseEcoleEssai();
        TResolutionEssai::SetUp();
        Ecole();
        const uint32_t ppj = Base->ParametresGrille->GetPlacesParJour();
        const uint32_t jours = Base->ParametresGrille->GetJoursOuvresParCycle();
        // The father is put in day 1, and cliques are read for days 0 and 1, so the grid needs at
        // least two working days.
        ASSERT_GE(jours, 2u);
        uint32_t deplace = Cours;
        if (c.fils)
            Construire([&] {
                const uint32_t pere = Pere(1, Annee);
                TypeCours r = Base->XiCours->GetExistant(pere);
                r.Etat = Pose;
                r.Place = ppj;
                r.DomaineCours = Annee;
                Base->XiCours->Modifier(pere, r);
                deplace = Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1);
                Lier(deplace, GClasse, C);
                r = Base->XiCours->GetExistant(deplace);
                r.Etat = Pose;
                r.DomaineCours = Annee;
                Base->XiCours->Modifier(deplace, r);
            });
        OuvrirPilotage();
        RemplirCliques();
        ASSERT_TRUE(CliquesAJour(0) && CliquesAJour(1));
        TypeCours r = Base->XiCours->GetExistant(deplace);
        // The product is the first place outside the working days: with 10 places a day and 5
        // days, for example, places 0 to 49 are inside and 50 is the first beyond.
        r.Place = c.fils ? 1 : ppj * jours;
        Base->XiCours->Modifier(deplace, r);
        EXPECT_EQ(CliquesAJour(0), c.jour0AJour);
        EXPECT_EQ(CliquesAJour(1), c.jour1AJour);
    }
}

// A replacement course shares the teacher but does not count in the kept occupation, so doubling
// its duration leaves the entry alone. The same change on the normal course then drops it, which
// shows that the status made the difference.
TEST_F(TCachesCalculEssai, UnCoursNonNormalLaisseLOccupation) {
    Ecole();
    uint32_t substitut = 0;
    Construire([&] {
        substitut = CoursExtrait({{GProf, P}});
        TypeCours r = Base->XiCours->GetExistant(substitut);
        r.StatutCours = EnseignementRemplacement;
        Base->XiCours->Modifier(substitut, r);
    });
    OuvrirPilotage();
    RemplirOccupation();
    TypeCours r = Base->XiCours->GetExistant(substitut);
    r.Duree = 2;
    Base->XiCours->Modifier(substitut, r);
    EXPECT_TRUE(OccupationEnCache());
    Modifier([](TypeCours &ACours) { ACours.Duree = 2; });
    EXPECT_FALSE(OccupationEnCache());
}

// With false as second argument the keeper still creates its objects on the end-of-reading events,
// but does not react to rows. A duration of 2, which drops the occupation in
// ModificationDuCoursSelonLesChamps, leaves it in place here.
TEST_F(TCachesCalculEssai, BaseAuxiliaireOuvreSesObjetsSansSuivreLesTables) {
    Ecole();
    TVuzCachesCalcul *caches = Creer<TVuzCachesCalcul>(*Base, false).get();
    caches->SurEvenementNetBase(nullptr, evt_FinLectureDonnees);
    caches->SurEvenementNetBase(nullptr, evt_FinLectureBase);
    EXPECT_TRUE(caches->Ouvert());
    EXPECT_NE(JeuDAssouplissements(*Base), nullptr);
    RemplirOccupation();
    Modifier([](TypeCours &r) { r.Duree = 2; });
    EXPECT_TRUE(OccupationEnCache());
    // Closing removes the objects from the base, so a pointer to them taken earlier must not be
    // used after this event.
    caches->SurEvenementNetBase(nullptr, evt_AvantFermetureBase);
    EXPECT_FALSE(caches->Actif());
    EXPECT_EQ(JeuDAssouplissements(*Base), nullptr);
    EXPECT_EQ(Base->Get<TGestionViolationsBase>(true), nullptr);
}

// A second announcement of the end of reading must be harmless: no exception, and the objects are
// still found. The event before a new reading closes the keeper and removes them.
TEST_F(TCachesCalculEssai, LectureAnnonceeDeuxFoisUnObjetParClasse) {
    Ecole();
    TVuzCachesCalcul &caches = OuvrirPilotage();
    EXPECT_NO_THROW(caches.SurEvenementNetBase(nullptr, evt_FinLectureDonnees));
    EXPECT_TRUE(caches.Ouvert());
    EXPECT_NE(JeuDAssouplissements(*Base), nullptr);
    EXPECT_NE(Base->Get<TGestionViolationsBase>(true), nullptr);
    EXPECT_NE(Base->Get<TOptimisationsCoursPeres>(true), nullptr);
    caches.SurEvenementNetBase(nullptr, evt_AvantLectureDonnees);
    EXPECT_FALSE(caches.Ouvert());
    EXPECT_EQ(Base->Get<TOptimisationsCoursPeres>(true), nullptr);
}

TEST_F(TCachesCalculEssai, EcretagePonderationEtNotificationsDeLaBase) {
    Ecole();
    OuvrirPilotage();
    RemplirOccupation();
    // Inverting the current value makes this a real change whatever the default is.
    Base->ParametresRessources->SetEcretagePonderation(
        !Base->ParametresRessources->GetEcretagePonderation());
    EXPECT_FALSE(OccupationEnCache());
    // The base's invoker reaches the keeper: the teacher's entry goes, whole.
    RemplirOccupation();
    const TPtr<INotifieurCSCache> diffuseur = DiffuseurNotifieurCSCache(*Base);
    ASSERT_TRUE(diffuseur);
    // Another number first: the entry of P must survive a notice that does not name it, which
    // shows that the drop is aimed at the listed resources and not at the whole kind.
    const uint32_t autres[] = {P + 1};
    diffuseur->MettreAJourOccupationRessources(GProf, autres);
    EXPECT_TRUE(OccupationEnCache());
    const uint32_t lui[] = {P};
    diffuseur->MettreAJourOccupationRessources(GProf, lui);
    EXPECT_FALSE(OccupationEnCache());
}

TEST_F(TCachesCalculEssai, FrequencesSuiventLesCyclesFeriesQuandIlsChangent) {
    Ecole();
    TypeDomaine cinq;
    cinq.AjouterCycle(5);
    // No service in the base: nothing is asked, the set is still read.
    TypeDomaine anciens = cinq;
    // The set passed in is also an output: it comes back holding the current non-working weeks
    // even when the result is false, so a caller can keep it for the next comparison.
    EXPECT_FALSE(MajFrequencesCyclesFeries(*Base, anciens, false, false));
    EXPECT_EQ(anciens, Base->RequetesDomaines->DomaineSemainesNonOuvreesAnnee());

    const TPtr<TFrequencesEssai> service = Creer<TFrequencesEssai>();
    // The class has two bases, so the cast selects the interface part that matches the identifier
    // before it is handed over as a plain IInterface.
    Base->DictionnaireExtensions().AjouterExtension(
        IServiceGestionFrequences::IID,
        TPtr<IInterface>(static_cast<IServiceGestionFrequences *>(service.get())));
    const TypeDomaine feries = Base->RequetesDomaines->DomaineSemainesNonOuvreesAnnee();
    struct Cas {
        TypeDomaine anciens;
        bool vider, appel;
    };
    // An unchanged set asks nothing. A different one asks once, with the caller's former set. When
    // emptying is requested, the former set is replaced by an empty one, so the call depends on
    // whether there are holiday weeks at all: empty against empty is no change.
    for (const Cas &c :
         {Cas{feries, false, false}, Cas{cinq, false, true}, Cas{cinq, true, !feries.EstVide()}}) {
        service->Appels.clear();
        TypeDomaine a = c.anciens;
        EXPECT_EQ(MajFrequencesCyclesFeries(*Base, a, c.vider, false), c.appel);
        // Checked in every case, call or no call: the caller's set ends equal to the current one.
        EXPECT_EQ(a, feries);
        ASSERT_EQ(service->Appels.size(), c.appel ? 1u : 0u);
        if (c.appel) {
            EXPECT_EQ(service->Appels[0].first, c.vider ? TypeDomaine() : c.anciens);
        }
    }
    // Removed under the same identifier, so the base no longer offers this service once the test
    // is over.
    Base->DictionnaireExtensions().SupprimerExtension(IServiceGestionFrequences::IID);
}
