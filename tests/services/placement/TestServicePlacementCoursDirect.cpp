#include "services/annulations/ServiceAnnulationCours.h"
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceMemoCours.h"
#include "services/cours/ServiceRelationCoursEtiquette.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/placement/ServicePlacementCoursDirect.h"
#include "services/substituts/ServiceRelationCoursSubstitut.h"
#include "services/substituts/ServiceSubstitutDirect.h"
#include "services/support/CalendrierHebdomadaireEssai.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/AgencementsFilsVolatiles.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/occupations/TavAnnuel.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include "data/base/BaseXi.h"
#include "data/publication/OperationXi.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/transactions/CompteurVerrouillage.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "data/base/ServicesBase.h"

#include <gtest/gtest.h>

namespace {

// The course facade's unplacing of one course, forwarded to the placement service as the
// product's facade does.
class TFacadeVersPlacement : public TFauxFacadeCours {
    TAV_CLASSE(TFacadeVersPlacement, TFauxFacadeCours)
public:
    using TFauxFacadeCours::TFauxFacadeCours;
    TypeRefus DeposerCours(const TypeDateEffet &ADateEffet, uint32_t ACours, TypeDomaine ADomaine,
                           const TypeOptionsDeposeCours &AOptions) override {
        const uint32_t un[] = {ACours};
        Appels.append(QStringLiteral("deposer %1").arg(ACours));
        return CodesDeRefusMultiple(
            DonnerService<IServicePlacementCoursDirect>(*BaseViVur())
                ->Deposer(ADateEffet, un, ADomaine, TypeDomaine(), AOptions));
    }
};

// The solver's side of volatile children: the best arrangement swaps the two children at
// every place; applying it writes their relative places.
class TFauxAgencements : public TObjetInterfacable, public IAgencementsFilsVolatiles {
    TAV_INTERFACES(TFauxAgencements, TObjetInterfacable, IAgencementsFilsVolatiles)
    TAV_CLASSE(TFauxAgencements, TObjetInterfacable)
public:
    explicit TFauxAgencements(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    int32_t Possibles = 2;
    // Counters of calls, so that a test can tell a computed arrangement from one that was written.
    int32_t Calculs = 0, Applications = 0;
    int32_t NbAgencementsPossiblesPourCoursNumero(const TypeDateEffet &, uint32_t) override {
        return Possibles;
    }
    TypeMeilleureDispositionsFilsVolatiles
    CalculerMeilleuresDispositionsFilsVolatiles(const TypeDateEffet &, uint32_t APere, TypeDomaine,
                                                bool) override {
        ++Calculs;
        const TCardinalDynArray fils = FBase.XiCours->CoursFilsDe(APere);
        TypeAgencementPere echange;
        // Child i takes the relative place size - 1 - i: of two children, the first goes to 1 and
        // the second to 0. An index serves as a place here, so the result is a true swap for
        // children one place long.
        for (qsizetype i = 0; i < fils.size(); ++i)
            echange.append({fils[i], uint32_t(fils.size() - 1 - i), TypeGenrePeriode::SemaineAB});
        TypeMeilleureDispositionsFilsVolatiles d;
        d.NumeroPere = APere;
        // The same swap is offered for each place of the cycle in every list, so the result does
        // not depend on where the father goes.
        for (auto &parPlace : d.DispositionsParPlaceEtSemaine)
            for (uint32_t p = 0; p < FBase.ParametresGrille->GetPlacesParCycle(); ++p)
                parPlace.append(echange);
        return d;
    }
    void AppliquerAgencementPere(const TypeDateEffet &, uint32_t,
                                 const TypeAgencementPere &AAgencement) override {
        ++Applications;
        // Each row is read again before it is written, so the fields other than the place and the
        // period keep their values.
        for (const TypeDispositionFils &d : AAgencement) {
            TypeCours c = FBase.XiCours->GetExistant(d.Numero);
            c.Place = d.PlaceRelative;
            c.Periode = d.Periode;
            FBase.XiCours->Modifier(d.Numero, c);
        }
    }

private:
    TBaseViVur &FBase;
};

// The base's violation manager, recording what it is asked.
class TFauxGestionViolations : public TGestionViolationsBase {
    TAV_CLASSE(TFauxGestionViolations, TGestionViolationsBase)
public:
    using TGestionViolationsBase::MajViolationsCoursNumero;
    using TGestionViolationsBase::TGestionViolationsBase;
    // The calls in the order received, as short texts the tests compare whole. An extra, missing
    // or misplaced call therefore fails the comparison.
    QStringList Appels;
    // Answers active whatever was asked through Activer, which records the call and changes no
    // state.
    bool GestionActive() const override { return true; }
    void Activer(bool AVal) override {
        Appels << (AVal ? QStringLiteral("activer") : QStringLiteral("désactiver"));
    }
    void ReconstruireXis() override { Appels << QStringLiteral("reconstruire"); }
    // Keeps the course, the place and the child flag, for instance "cours 7 à 4". The weeks, the
    // place values and the mode are dropped, so the tests prove nothing about them.
    void MajViolationsCoursNumero(uint32_t ACours, TypeDomaine, TValeursPlacesAssouplies &,
                                  uint32_t APlace, TypeModeAuto, bool AFils) override {
        Appels
            << QStringLiteral("cours %1 à %2%3").arg(ACours).arg(APlace).arg(AFils ? " fils" : "");
    }
    void MajViolationsListeCours(std::span<const uint32_t> ACours, TypeDomaine,
                                 TValeursPlacesAssouplies &, TypeModeAuto) override {
        // Records the size of the list and not its numbers: two courses give "liste de 2".
        Appels << QStringLiteral("liste de %1").arg(ACours.size());
    }
};

// Builds the base, the services and one class for each test. The courses made by Simple share that
// class, which is what makes two of them compete for the same place.
struct TEssaiPlacement : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCoursDirect> Cours;
    TPtr<IServicePlacementCoursDirect> Service;
    TPtr<TFauxSubstitut> Substituts;
    TPtr<TFacadeVersPlacement> Facade;
    uint32_t Classe = 0;
    uint32_t ParCycle = 0;
    TypeDomaine SemainesA, SemainesB;

    // What the last Placer or PoserFils answered.
    TCardinalDynArray Cousins;
    uint32_t Fractionne = 0;
    TypeRefus Refus;

    TEssaiPlacement() {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        // Bit c stands for week c. Odd weeks go to SemainesA and even ones to SemainesB, so week 1
        // sets bit 1 of the first and week 2 sets bit 2 of the second; bits 0 and 63 stay clear.
        for (uint32_t c = 1; c <= 62; ++c)
            (c % 2 ? SemainesA : SemainesB).Valeur |= uint64_t(1) << c;
        // These settings tie the fortnights to weeks: a course placed in SemaineA keeps the odd
        // ones.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, SemainesA);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, SemainesB);
        // The base is given the list before any service is made, and the destructor takes it back.
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        ::Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        ::Creer<TAPICoursHistorique>(&Liste, Base.get());
        ::Creer<TServiceMemoCours>(&Liste, Base.get());
        ::Creer<TServiceRelationCoursEtiquette>(&Liste, Base.get());
        ::Creer<TServiceRessourceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceSubstitutDirect>(&Liste, Base.get());
        ::Creer<TServiceRelationCoursSubstitut>(&Liste, Base.get());
        ::Creer<TServiceAnnulationCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceAnnulationCours>(&Liste, Base.get());
        ::Creer<TServiceCahierDeTexteMinimal>(&Liste, Base.get());
        ::Creer<TServicePlacementCoursDirect>(&Liste, Base.get());
        Substituts = ::Creer<TFauxSubstitut>(&Liste, Base.get());
        Facade = ::Creer<TFacadeVersPlacement>(&Liste, Base.get());
        Cours = Liste.GetService<IServiceCoursDirect>();
        Service = Liste.GetService<IServicePlacementCoursDirect>();
        Classe = Base->CreerClasse(QStringLiteral("6A"));
        ParCycle = Base->ParametresGrille->GetPlacesParCycle();
    }
    // The fixture drops its own references first, then the list lets go of the services, then the
    // base forgets the list. Liste is declared after Base and so is destroyed before it: without
    // the last step the base would hold a pointer to a dead list while it is being destroyed.
    ~TEssaiPlacement() override {
        Service.reset();
        Cours.reset();
        Substituts.reset();
        Facade.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Creates one course of the fixture's class through the course service and returns its number.
    // ADuree is counted in places and ADomaine gives the weeks the course may use.
    uint32_t Simple(uint32_t ADuree = 2, TypeDomaine ADomaine = DomainePlein) {
        const uint32_t classes[] = {Classe};
        return Cours
            ->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, ADomaine, ADuree,
                                Base->XiCours->Defaut().NumeroMatiere, classes,
                                TypeGenreRessource::Classe, 0, false, 0, {})
            .first();
    }
    TypeCours Lire(uint32_t ANumero) const { return Base->XiCours->GetExistant(ANumero); }
    // Rewrites the row in the table itself, without going through the placement service. The tests
    // use it to set up states directly, such as a locked course, and have to keep the state, the
    // place and the weeks consistent themselves.
    void Ecrire(uint32_t ANumero, const std::function<void(TypeCours &)> &AChanger) {
        TypeCours c = Lire(ANumero);
        AChanger(c);
        Base->XiCours->Modifier(ANumero, c);
    }
    // Returns the obstacles met, while the displaced courses, the split course and the refusal
    // codes land in Cousins, Fractionne and Refus. A zero ADuree keeps the course's own length: a
    // course of 2 placed at 12 takes 12 and 13.
    TypeObstaclesSuperposition Placer(uint32_t ACours, uint32_t APlace,
                                      TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB,
                                      TypeDomaine ADomaine = DomainePlein,
                                      TypeOptionsPlacementCours AOptions = {},
                                      uint32_t ADuree = 0) {
        return Service->Placer(TypeDateEffet::MakeAnnuelAction, ACours, APlace, APeriode, ADuree,
                               ADomaine, TypeDomaine(), AOptions, Cousins, Fractionne, Refus);
    }
    // The answer maps each refusal code to positions in ACours, counted from 0, and not to course
    // numbers.
    TypeRefusMultiple Deposer(std::span<const uint32_t> ACours,
                              TypeOptionsDeposeCours AOptions = {}) {
        return Service->Deposer(TypeDateEffet::MakeAnnuelAction, ACours, DomainePlein,
                                TypeDomaine(), AOptions);
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    int32_t VerrouCompactage() const {
        return Base->CompteursVerrouillages->FPourCompactageCours.Compteur();
    }
    // The course the class's annual table holds at the place of the cycle.
    uint32_t Occupant(int32_t ACycle, uint32_t APlace) const {
        // A new annual table is loaded at each call, so the answer reflects the base as it stands
        // and not an earlier reading. A result of 0 means that no course holds the place.
        TTavAnnuelRessource tav(*Base, false);
        tav.AjouterRessourceNumeroDuGenre(TypeGenreRessource::Classe, Classe, false, DomainePlein,
                                          0, false, 0);
        return tav.GetNumeroCours(ACycle, APlace);
    }
};

TEST_F(TEssaiPlacement, PlacerPuisDeposerUnCoursSimple) {
    // A course of two places put at 12 also needs 13, hence a cycle of at least 14 places.
    ASSERT_GE(ParCycle, 14u);
    const uint32_t c = Simple();
    EXPECT_TRUE(Placer(c, 12).EstVide());
    EXPECT_TRUE(Refus.EstVide());
    EXPECT_TRUE(Cousins.isEmpty());
    EXPECT_EQ(Fractionne, 0u);
    EXPECT_EQ(Lire(c).Place, 12u);
    EXPECT_EQ(Lire(c).Etat, Pose);
    EXPECT_EQ(Lire(c).DomaineCours, DomainePlein);
    EXPECT_EQ(Lire(c).DernierePlaceConnue, 12u);
    // The first week, one in the middle and the last. The course must cover 12 and 13 and stop
    // before 14 in each of them.
    for (int32_t s : {1, 30, 62}) {
        EXPECT_EQ(Occupant(s, 12), c) << s;
        EXPECT_EQ(Occupant(s, 13), c) << s;
        EXPECT_EQ(Occupant(s, 14), 0u) << s;
    }
    EXPECT_EQ(TOperationUtilisateur::OperationEnCours(), opcNulle);

    const uint32_t un[] = {c};
    EXPECT_TRUE(Deposer(un).isEmpty());
    // An unplaced course is recognised by three fields that change together: the place equal to
    // ParCycle, one past the last valid one, the state APoser, and no weeks.
    EXPECT_EQ(Lire(c).Place, ParCycle);
    EXPECT_EQ(Lire(c).Etat, APoser);
    EXPECT_TRUE(Lire(c).DomaineCours.EstVide());
    EXPECT_EQ(Occupant(30, 12), 0u);
    EXPECT_EQ(Substituts->Verrous, 0);
    EXPECT_EQ(VerrouCompactage(), 0);
}

TEST_F(TEssaiPlacement, UneQuinzaineNePlaceQueSesSemaines) {
    const uint32_t c = Simple();
    // The request is for all weeks, but SemaineA cuts it to the odd ones.
    EXPECT_TRUE(Placer(c, 4, TypeGenrePeriode::SemaineA).EstVide());
    EXPECT_EQ(Lire(c).DomaineCours, SemainesA);
    EXPECT_EQ(Lire(c).Periode, TypeGenrePeriode::SemaineA);
    // Unplaced, a fortnight keeps no fortnight.
    const uint32_t un[] = {c};
    EXPECT_TRUE(Deposer(un).isEmpty());
    EXPECT_EQ(Lire(c).Periode, TypeGenrePeriode::SemaineQ);
}

// Misuses raise, before any change.
TEST_F(TEssaiPlacement, LesMauvaisUsagesDePlacerSontRefuses) {
    const uint32_t pere = Simple(3);
    const uint32_t fils =
        Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                         0, 0, 0, DomainePlein);
    const uint32_t place = Simple();
    // This course is placed beforehand, so that asking for the place ParCycle below amounts to
    // unplacing it.
    ASSERT_TRUE(Placer(place, 2).EstVide());
    struct TCas {
        uint32_t Cours;
        uint32_t Place;
        TypeGenrePeriode Periode;
        const char *Message;
    };
    const TCas cas[] = {
        {fils, 0, TypeGenrePeriode::SemaineAB,
         "Utilisation de .Placer au lieu de .PlacerFils pour un fils"},
        {place, ParCycle, TypeGenrePeriode::SemaineAB,
         "Utilisation de .Placer au lieu de .Deposer pour déposer un cours"},
        {pere, 0, TypeGenrePeriode::SemaineQ, "Placement d'un cours en SemaineQ"},
    };
    // The message is part of what is checked, since the three misuses raise the same exception
    // type. ADD_FAILURE catches the case where nothing is raised.
    for (const TCas &k : cas) {
        const TInstantaneBase avant = Instantane();
        try {
            Placer(k.Cours, k.Place, k.Periode);
            ADD_FAILURE() << k.Message;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(k.Message));
        }
        // An empty difference means that the two snapshots hold the same data.
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << k.Message;
    }
    // A course that does not exist is a bad reference, raised under another type than the misuses
    // above.
    EXPECT_THROW(Placer(999999, 0), EReferenceInvalide);
    EXPECT_EQ(TOperationUtilisateur::OperationEnCours(), opcNulle);
}

// Refusals the rules make come back as codes and change nothing.
TEST_F(TEssaiPlacement, LesRefusDePlacerLaissentLaBaseIntacte) {
    // The child starts at relative place 1 and lasts 2, so it ends at 1 + 2 = 3, the father's full
    // length. Shortening the father to 2 in the last case would leave the child sticking out.
    const uint32_t pere = Simple(3);
    Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 1, 2, 0, 0,
                     0, DomainePlein);
    // This course may use even weeks only, which empties the first two requests below, both
    // limited to odd weeks.
    const uint32_t simple = Simple(2, SemainesB);
    struct TCas {
        const char *Nom;
        uint32_t Cours;
        TypeGenrePeriode Periode;
        TypeDomaine Domaine;
        uint32_t Duree;
        TypeObstaclesSuperposition Obstacles;
        TypeRefus Codes;
    };
    // The first two cases differ in their answer. When the requested weeks miss the course's own
    // altogether, nothing is done and no code is given; when it is the fortnight that leaves no
    // week, the placement is refused with an obstacle and a code.
    const TCas cas[] = {
        {"aucune semaine du potentiel", simple, TypeGenrePeriode::SemaineAB, SemainesA, 0, {}, {}},
        {"aucune semaine A",
         simple,
         TypeGenrePeriode::SemaineA,
         DomainePlein,
         0,
         {rasDomaineCoursVide},
         {CODE_REFUS_PLACEMENT_INVALIDE}},
        {"père plus court que ses fils",
         pere,
         TypeGenrePeriode::SemaineAB,
         DomainePlein,
         2,
         {rasGenantsFreres},
         {CODE_REFUS_PLACEMENT_INVALIDE}},
    };
    for (const TCas &k : cas) {
        const TInstantaneBase avant = Instantane();
        EXPECT_EQ(Placer(k.Cours, 4, k.Periode, k.Domaine, {}, k.Duree), k.Obstacles) << k.Nom;
        EXPECT_EQ(Refus, k.Codes) << k.Nom;
        EXPECT_EQ(Fractionne, 0u) << k.Nom;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << k.Nom;
    }
}

TEST_F(TEssaiPlacement, UnCoursGenantEstDeplaceSaufVerrouilleRouge) {
    // Both courses belong to the fixture's class, so they cannot share place 4.
    const uint32_t genant = Simple();
    const uint32_t cours = Simple();
    ASSERT_TRUE(Placer(genant, 4).EstVide());

    // Without the option that allows moving locked courses, an Impose course in the way stops the
    // placement: nothing is displaced, and the locks taken on the way are given back.
    Ecrire(genant, [](TypeCours &C) { C.Etat = Impose; });
    const TInstantaneBase avant = Instantane();
    EXPECT_TRUE(Placer(cours, 4).Contient(rasGenantsVerrouillesRouges));
    EXPECT_TRUE(Cousins.isEmpty());
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Substituts->Verrous, 0);
    EXPECT_EQ(VerrouCompactage(), 0);

    // Two rounds with the same expected end: first a locked course with the option that allows
    // moving it, then a merely placed one with no option.
    for (const bool verrouille : {true, false}) {
        SCOPED_TRACE(verrouille);
        Ecrire(genant, [&](TypeCours &C) { C.Etat = verrouille ? Impose : Pose; });
        // The course is put back to unplaced by hand, all three fields together, so that the
        // second round starts like the first.
        Ecrire(cours, [&](TypeCours &C) {
            C.Etat = APoser;
            C.Place = ParCycle;
            C.DomaineCours = TypeDomaine();
        });
        TypeOptionsPlacementCours options;
        if (verrouille) options.Inclure(cAutoriserFairePlaceVerrouilles);
        const TypeObstaclesSuperposition obstacles =
            Placer(cours, 4, TypeGenrePeriode::SemaineAB, DomainePlein, options);
        EXPECT_TRUE(Refus.EstVide());
        // The course in the way is reported in Cousins and goes back to unplaced; it is not
        // deleted.
        EXPECT_EQ(Cousins, TCardinalDynArray{genant});
        EXPECT_TRUE(obstacles.Contient(rasGenantsSimples));
        EXPECT_TRUE(Base->XiCours->Existe(genant));
        EXPECT_EQ(Lire(genant).Etat, APoser);
        EXPECT_EQ(Lire(cours).Etat, Pose);
        EXPECT_EQ(Occupant(10, 4), cours);
        // Placed again for the next round.
        Ecrire(genant, [&](TypeCours &C) {
            C.Etat = Pose;
            C.Place = 8;
            C.DomaineCours = DomainePlein;
        });
        Ecrire(cours, [&](TypeCours &C) { C.Place = 4; });
        // Both rows now bear place 4. When another round follows, it begins by unplacing cours,
        // which leaves genant alone there.
        Ecrire(genant, [&](TypeCours &C) { C.Place = 4; });
    }
}

TEST_F(TEssaiPlacement, DeposerRendSesRefusAuxPositionsDeLaListe) {
    const uint32_t verrouille = Simple();
    ASSERT_TRUE(Placer(verrouille, 0).EstVide());
    Ecrire(verrouille, [](TypeCours &C) { C.Etat = Impose; });
    const uint32_t pere = Simple(3);
    const uint32_t fils =
        Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                         0, 0, 0, DomainePlein);
    // One entry for each reason to refuse: a number that does not exist, a locked course, and a
    // child, which does not leave its father by default.
    const uint32_t liste[] = {999999, verrouille, fils};
    // A list fixes the father optimisations, which classify the fathers once and for all:
    // classified beforehand, the snapshot shows what the unplacing itself changed.
    TOptimisationsCoursPeres::DeBase(*Base).FixerOptimisationsCoursPeres(
        0, DomainePlein, TypeDateEffet::MakeAnnuelAction);
    TOptimisationsCoursPeres::DeBase(*Base).LibererOptimisationsCoursPeres();
    const TInstantaneBase avant = Instantane();
    // The values are positions in the list: the locked course is reported as 1, its index, and the
    // unknown number still counts as position 0.
    EXPECT_EQ(Deposer(liste), (TypeRefusMultiple{{CODE_REFUS_COURS_INEXISTANT, {0}},
                                                 {CODE_REFUS_COURS_VERROUILLE, {1}},
                                                 {CODE_REFUS_COURS_FILS, {2}}}));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_TRUE(Deposer({}).isEmpty());
    const uint32_t un[] = {verrouille};
    // With no weeks to unplace there is nothing to refuse, even for a locked course, which stays
    // as it was.
    EXPECT_TRUE(
        Service->Deposer(TypeDateEffet::MakeAnnuelAction, un, TypeDomaine(), TypeDomaine(), {})
            .isEmpty());
    EXPECT_EQ(Lire(verrouille).Etat, Impose);
}

TEST_F(TEssaiPlacement, UnPerePoseSesFilsEtLesEntraine) {
    // The two children fill the father exactly: one at relative place 0 for 1, the other at 1 for
    // 2, which makes 3.
    const uint32_t pere = Simple(3);
    const uint32_t f1 = Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                         TypeGenrePeriode::SemaineAB, 0, 1, 0, 0, 0, DomainePlein);
    const uint32_t f2 = Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                         TypeGenrePeriode::SemaineAB, 1, 2, 0, 0, 0, DomainePlein);
    EXPECT_TRUE(Placer(pere, 4).EstVide());
    EXPECT_TRUE(Refus.EstVide());
    for (uint32_t f : {f1, f2}) {
        EXPECT_EQ(Lire(f).Etat, Pose) << f;
        EXPECT_EQ(Lire(f).DomaineCours, DomainePlein) << f;
    }
    // A child's row holds a place relative to its father, while GetPlace gives the place in the
    // cycle: father at 4 plus 1 makes 5.
    EXPECT_EQ(Base->XiCours->GetPlace(f2), 5u);
    const uint32_t un[] = {pere};
    EXPECT_TRUE(Deposer(un).isEmpty());
    // Only the father was in the list, yet its children are unplaced with it.
    for (uint32_t c : {pere, f1, f2}) EXPECT_EQ(Lire(c).Etat, APoser) << c;
    EXPECT_EQ(VerrouCompactage(), 0);
}

// The course table's notices, the numbers in order.
struct TEcouteurCours {
    TCardinalDynArray Numeros;
    // Numbers are appended as the notices come, so a course written several times appears several
    // times. The test below relies on this when it compares first and last positions.
    void Sur(const TypeOperationXi &AOperation) { Numeros += AOperation.Numeros; }
    // The callback points to this object, which must stay in place and alive until it is
    // unsubscribed.
    TypeCallbackNotificationXi Callback() {
        return TypeCallbackNotificationXi::De<&TEcouteurCours::Sur>(this);
    }
};

// Placed, a father is written before its children; unplaced, after them.
TEST_F(TEssaiPlacement, LOrdreDesEcrituresDUnPere) {
    const uint32_t pere = Simple(3);
    const uint32_t f1 = Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                         TypeGenrePeriode::SemaineAB, 0, 1, 0, 0, 0, DomainePlein);
    const uint32_t f2 = Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                         TypeGenrePeriode::SemaineAB, 1, 2, 0, 0, 0, DomainePlein);
    TEcouteurCours ecouteur;
    ASSERT_TRUE(Base->Publisher().AbonnerTable(ecouteur.Callback(), *Base->XiCours));
    ASSERT_TRUE(Placer(pere, 4).EstVide());
    ASSERT_FALSE(ecouteur.Numeros.isEmpty());
    for (uint32_t f : {f1, f2}) {
        ASSERT_TRUE(ecouteur.Numeros.contains(f)) << f;
        // First positions are compared: whatever is written again later, the father's first write
        // must come before that of each child.
        EXPECT_LT(ecouteur.Numeros.indexOf(pere), ecouteur.Numeros.indexOf(f)) << f;
    }
    // Cleared so that the writes made by the placement do not count in the unplacing check.
    ecouteur.Numeros.clear();
    const uint32_t un[] = {pere};
    ASSERT_TRUE(Deposer(un).isEmpty());
    for (uint32_t f : {f1, f2}) {
        ASSERT_TRUE(ecouteur.Numeros.contains(f)) << f;
        // Last positions this time, because the father may be written more than once: what matters
        // is that its final write follows those of the children.
        EXPECT_GT(ecouteur.Numeros.lastIndexOf(pere), ecouteur.Numeros.lastIndexOf(f)) << f;
    }
    Base->Publisher().DesabonnerTable(ecouteur.Callback(), *Base->XiCours);
}

// A father with volatile children has them arranged once per placement; when they can no
// longer be arranged it loses the flag.
TEST_F(TEssaiPlacement, LesFilsVolatilsSontDisposes) {
    // A father of 2 with two children of 1, so that swapping them still fills it exactly.
    const uint32_t pere = Simple(2);
    const uint32_t f1 = Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                         TypeGenrePeriode::SemaineAB, 0, 1, 0, 0, 0, DomainePlein);
    const uint32_t f2 = Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                         TypeGenrePeriode::SemaineAB, 1, 1, 0, 0, 0, DomainePlein);
    Ecrire(pere, [](TypeCours &C) { C.CoursFilsVolatiles = true; });
    const TPtr<TFauxAgencements> agencements = ::Creer<TFauxAgencements>(*Base);
    // The placement service finds the arrangements through the base's extension dictionary, under
    // the interface's identifier. The cast selects the interface part of the object, whose class
    // has two bases.
    Base->DictionnaireExtensions().AjouterExtension(
        IAgencementsFilsVolatiles::IID,
        TPtr<IInterface>(static_cast<IAgencementsFilsVolatiles *>(agencements.get())));

    EXPECT_TRUE(
        Placer(pere, 4, TypeGenrePeriode::SemaineAB, DomainePlein, {cReorganiserSiFilsVolatiles})
            .EstVide());
    EXPECT_TRUE(Refus.EstVide());
    // The computation must run once for the whole placement. Applying is bounded from below only,
    // so writing the arrangement more than once is accepted.
    EXPECT_EQ(agencements->Calculs, 1);
    EXPECT_GE(agencements->Applications, 1);
    EXPECT_EQ(Lire(f1).Place, 1u);
    EXPECT_EQ(Lire(f2).Place, 0u);
    EXPECT_EQ(Lire(f1).Etat, Pose);
    EXPECT_TRUE(Lire(pere).CoursFilsVolatiles);

    // Once arranging is no longer possible, the father is still placed but loses its flag, and the
    // count staying at 1 shows that no new arrangement was computed.
    agencements->Possibles = -1;
    EXPECT_TRUE(Placer(pere, 6).EstVide());
    EXPECT_FALSE(Lire(pere).CoursFilsVolatiles);
    EXPECT_EQ(agencements->Calculs, 1);
}

TEST_F(TEssaiPlacement, PoserFilsDansSonPere) {
    const uint32_t pere = Simple(3);
    const uint32_t fils =
        Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                         0, 0, 0, DomainePlein);
    const uint32_t simple = Simple();
    // The helper passes the option that blocks splitting the father in each call, so none of the
    // cases below covers a father being split.
    const auto poser = [&](uint32_t ACours, uint32_t APlace, uint32_t ADuree,
                           TypeDomaine ADomaine) {
        return Service->PoserFils(TypeDateEffet::MakeAnnuelAction, ACours, APlace,
                                  TypeGenrePeriode::SemaineAB, ADuree, ADomaine,
                                  {cBloquerFractionnementPere}, Cousins, Refus);
    };
    try {
        poser(simple, 0, 1, DomainePlein);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "PoserFils appelé sur cours non fils");
    }
    try {
        // Relative place 1 and length 3 would end at 4, past the father's length of 3. This counts
        // as misuse, so it raises instead of returning a code.
        poser(fils, 1, 3, DomainePlein);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Pose d'un fils dépassant de son père");
    }
    // The father is cut to odd weeks while the child is asked for all of them. Weeks the father
    // does not have are an ordinary refusal, with a code and no change, unlike the two misuses
    // above.
    Ecrire(pere, [&](TypeCours &C) { C.DomainePotentiel = SemainesA; });
    const TInstantaneBase avant = Instantane();
    EXPECT_TRUE(poser(fils, 0, 1, DomainePlein).EstVide());
    EXPECT_EQ(Refus, TypeRefus{CODE_REFUS_DOMAINE_INVALIDE});
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    Ecrire(pere, [&](TypeCours &C) { C.DomainePotentiel = DomainePlein; });
    // Ending with its father is accepted.
    EXPECT_TRUE(poser(fils, 1, 2, DomainePlein).EstVide());
    EXPECT_TRUE(Refus.EstVide());
    // 1 + 2 = 3 reaches the father's end exactly, and the new length is written on the child along
    // with its place.
    EXPECT_EQ(Lire(fils).Place, 1u);
    EXPECT_EQ(Lire(fils).Duree, 2u);
}

// A damaged base where a child's father is the child itself, or another child, is refused
// before any write instead of walking its children without end.
TEST_F(TEssaiPlacement, UneParenteEnBoucleEstRefusee) {
    const uint32_t pere = Simple(3);
    const uint32_t fils =
        Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                         0, 0, 0, DomainePlein);
    const uint32_t autre =
        Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 1, 1,
                         0, 0, 0, DomainePlein);
    const TPtr<IServiceCoursLocal> local = Liste.GetService<IServiceCoursLocal>();
    // Two shapes of damage: the child as its own father, then a brother, itself a child, as its
    // father.
    for (const uint32_t faux : {fils, autre}) {
        SCOPED_TRACE(faux);
        TypeCours c = Lire(fils);
        c.NumeroCoursPere = faux;
        // The row is also marked as placed on all weeks, so the unplacing tried below is asked of
        // a course that looks placed.
        c.Etat = Pose;
        c.DomaineCours = DomainePlein;
        local->DoModifierCoursLocal(fils, c);
        // Taken after the damage is written: the damaged row itself has to come through unchanged.
        const TInstantaneBase avant = Instantane();
        EXPECT_THROW(Service->PoserFils(TypeDateEffet::MakeAnnuelAction, fils, 0,
                                        TypeGenrePeriode::SemaineAB, 1, DomainePlein, {}, Cousins,
                                        Refus),
                     EReferenceInvalide);
        const uint32_t un[] = {fils};
        // Both permissions are given so that the usual refusals for a child or a locked course do
        // not answer first and hide the check on the father.
        EXPECT_THROW(Deposer(un, {cAutoriserDeposeFils, cAutoriserDeposeVerrouilles}),
                     EReferenceInvalide);
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    }
}

// The locks come back to zero on every way out, a failing substitution service included.
TEST_F(TEssaiPlacement, LesVerrousSontRendusMemeSurException) {
    const uint32_t c = Simple();
    Substituts->Refuser = true;
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Placer(c, 4), EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Fractionne, 0u);
    EXPECT_EQ(Substituts->Verrous, 0);
    EXPECT_EQ(VerrouCompactage(), 0);
    EXPECT_EQ(TOperationUtilisateur::OperationEnCours(), opcNulle);
    Substituts->Refuser = false;
    EXPECT_TRUE(Placer(c, 4).EstVide());
    EXPECT_EQ(Substituts->Verrous, 0);

    Substituts->Refuser = true;
    // A second reference, now with the course placed: neither failing call below may move it or
    // cut its weeks.
    const TInstantaneBase place = Instantane();
    const uint32_t un[] = {c};
    EXPECT_THROW(Service->ModifierDomaine(TypeDateEffet::MakeAnnuelAction, un, TypeDomaine(),
                                          SemainesA, 0, cModifDomaineToutesContraintes),
                 EEtapeRefusee);
    EXPECT_THROW(Deposer(un), EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(place, Instantane()), QString());
    EXPECT_EQ(Substituts->Verrous, 0);
    EXPECT_EQ(VerrouCompactage(), 0);
}

TEST_F(TEssaiPlacement, ModifierDomaine) {
    const uint32_t c = Simple();
    const uint32_t vide = Simple();
    // Weeks are cut to whole periods of a course's calendar: one-week periods here.
    const uint32_t hebdo = CalendrierHebdomadaire(*Base, 0, 0);
    for (uint32_t n : {c, vide}) Ecrire(n, [&](TypeCours &C) { C.NumeroCalendrier = hebdo; });
    const uint32_t un[] = {c};
    const TInstantaneBase avant = Instantane();
    // With no weeks to add and none to remove, the call is accepted and leaves the base as it was.
    EXPECT_TRUE(Service
                    ->ModifierDomaine(TypeDateEffet::MakeAnnuelAction, un, TypeDomaine(),
                                      TypeDomaine(), 0, cModifDomaineToutesContraintes)
                    .isEmpty());
    try {
        // The added odd weeks are also among the removed ones, and the result would depend on
        // which is applied first, so the call raises.
        Service->ModifierDomaine(TypeDateEffet::MakeAnnuelAction, un, SemainesA, DomainePlein, 0,
                                 cModifDomaineToutesContraintes);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(),
                  "Modification domaine cours: domaines enlevé et ajouté non disjoints");
    }
    // The number before the last argument, 0 in the other calls, raises when it refers to nothing.
    EXPECT_THROW(Service->ModifierDomaine(TypeDateEffet::MakeAnnuelAction, un, TypeDomaine(),
                                          SemainesA, 999999, cModifDomaineToutesContraintes),
                 EReferenceInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // A placed course keeps its place on the weeks left; a locked one may not only lose weeks,
    // refused at its position among the courses that exist.
    ASSERT_TRUE(Placer(c, 4).EstVide());
    // Locked without being placed: the lock alone is enough for the refusal.
    Ecrire(vide, [](TypeCours &C) { C.Etat = Impose; });
    const uint32_t liste[] = {999999, c, vide};
    // The unknown number is dropped before positions are counted, so c becomes 0 and vide 1,
    // although vide stands at index 2 in the list. Deposer counts differently and gives unknown
    // numbers a position.
    EXPECT_EQ(Service->ModifierDomaine(TypeDateEffet::MakeAnnuelAction, liste, TypeDomaine(),
                                       SemainesB, 0, cModifDomaineToutesContraintes),
              (TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, {1}}}));
    // All weeks less the even ones leaves the odd ones, both in what the course may use and in
    // what it occupies. The refusal of the other course does not hold this one back.
    EXPECT_EQ(Lire(c).DomainePotentiel, SemainesA);
    EXPECT_EQ(Lire(c).DomaineCours, SemainesA);
    EXPECT_EQ(Lire(c).Etat, Pose);
    EXPECT_EQ(Lire(c).Place, 4u);

    // Emptied, a course is deleted.
    Ecrire(vide, [](TypeCours &C) { C.Etat = APoser; });
    const uint32_t seul[] = {vide};
    EXPECT_TRUE(Service
                    ->ModifierDomaine(TypeDateEffet::MakeAnnuelAction, seul, TypeDomaine(),
                                      DomainePlein, 0, cModifDomaineToutesContraintes)
                    .isEmpty());
    EXPECT_FALSE(Base->XiCours->Existe(vide));
    EXPECT_EQ(Substituts->Verrous, 0);
    EXPECT_EQ(VerrouCompactage(), 0);
}

// A child's new weeks carry its resources onto its father where no brother holds them; its
// removed weeks take them off.
TEST_F(TEssaiPlacement, ModifierDomaineDUnFilsReporteSesRessources) {
    const uint32_t hebdo = CalendrierHebdomadaire(*Base, 0, 0);
    const uint32_t pere = Simple(3);
    const uint32_t fils =
        Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                         0, 0, 0, DomainePlein);
    const uint32_t autre = Base->CreerClasse(QStringLiteral("5B"));
    // Both bounds are included: semaines(1, 5) sets bits 1 to 5. A start above the end gives no
    // weeks.
    const auto semaines = [](uint32_t ADe, uint32_t AA) {
        TypeDomaine d;
        for (uint32_t s = ADe; s <= AA; ++s) d.Valeur |= uint64_t(1) << s;
        return d;
    };
    // The one-week calendar again, on the father as well as the child, so that ranges such as 6 to
    // 40 are not cut to longer periods.
    for (uint32_t n : {pere, fils}) Ecrire(n, [&](TypeCours &C) { C.NumeroCalendrier = hebdo; });
    Ecrire(fils, [&](TypeCours &C) { C.DomainePotentiel = semaines(1, 30); });
    // The facade stand-in writes the relation rows as they are.
    const auto lier = [&](uint32_t ACours, TypeDomaine ADomaine) {
        const uint32_t cours[] = {ACours}, classes[] = {autre};
        Facade->AjouterRessources(TypeDateEffet::MakeAnnuelAction, cours,
                                  TypeGenreRessource::Classe, classes, ADomaine);
    };
    // Child and father start with the second class on the same weeks, 1 to 30, so any later gap
    // between them comes from the call under test.
    lier(fils, semaines(1, 30));
    lier(pere, semaines(1, 30));
    // Adds up the weeks of all the father's rows for the second class, since the service may
    // spread them over several rows. The kind is compared as well as the number, which does not
    // identify a resource alone.
    const auto domainePere = [&] {
        TypeDomaine d;
        for (uint32_t r : Base->XiRelationCoursRessource->RelationsDuCours(pere)) {
            const TypeRelationCoursRessource rel = Base->XiRelationCoursRessource->GetExistant(r);
            if (rel.NumeroRessource == autre && rel.GenreRessource == TypeGenreRessource::Classe)
                d = d + rel.DomaineRelation;
        }
        return d;
    };
    const uint32_t un[] = {fils};
    // Weeks 1 to 30, plus 31 to 40, less 1 to 5, leave 6 to 40. No brother holds the class, so the
    // father's rows must follow the child on both the gain and the loss.
    const TypeRefusMultiple r =
        Service->ModifierDomaine(TypeDateEffet::MakeAnnuelAction, un, semaines(31, 40),
                                 semaines(1, 5), 0, cModifDomainePourFils);
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(Lire(fils).DomainePotentiel, semaines(6, 40));
    EXPECT_EQ(domainePere(), semaines(6, 40));
    EXPECT_EQ(Substituts->Verrous, 0);
    EXPECT_EQ(VerrouCompactage(), 0);

    // Weeks outside the father's are refused for the child, which stays as it was.
    Ecrire(pere, [&](TypeCours &C) { C.DomainePotentiel = semaines(1, 40); });
    const TInstantaneBase avant = Instantane();
    // The father now stops at week 40, so 41 and 42 fall outside it. The refusal names position 0,
    // the child's place in the one-course list.
    EXPECT_EQ(Service->ModifierDomaine(TypeDateEffet::MakeAnnuelAction, un, semaines(41, 42),
                                       TypeDomaine(), 0, cModifDomainePourFils),
              (TypeRefusMultiple{{CODE_REFUS_DOMAINE_INVALIDE, {0}}}));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiPlacement, ViolationsSansGestionnaire) {
    try {
        Service->ActiverViolations(cActiverViolations);
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), "Violations non activables si G_Violations non définie");
    }
    // No course was created under these numbers: the call has to fail on the missing manager
    // before it looks at them.
    const uint32_t deux[] = {1, 2};
    try {
        Service->MettreAJourViolations(deux, DomainePlein, 4, cModeManuel);
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), "Tentative de mettre à jour violations non activées");
    }
}

TEST_F(TEssaiPlacement, ViolationsParLeGestionnaireDeLaBase) {
    TPtr<TFauxGestionViolations> gestion = ::Creer<TFauxGestionViolations>(*Base);
    gestion->Enregistrer();
    Service->ActiverViolations(cActiverViolations);
    Service->ActiverViolations(cDesactiverViolations);
    Service->ActiverViolations(cReconstruireViolations);
    EXPECT_EQ(gestion->Appels, (QStringList{"activer", "désactiver", "reconstruire"}));
    gestion->Appels.clear();

    Base->ParametresCalculateur->SetViolationsActives(true);
    const uint32_t un[] = {7};
    const uint32_t deux[] = {7, 8};
    // Three updates but two records: one course with an old place takes the single-course path,
    // two courses without one take the list path, and a request with no weeks reaches the manager
    // not at all.
    Service->MettreAJourViolations(un, DomainePlein, 4, cModeManuel);
    Service->MettreAJourViolations(deux, DomainePlein, TXiCours::PlaceAucune, cModeManuel);
    Service->MettreAJourViolations(deux, TypeDomaine(), TXiCours::PlaceAucune, cModeManuel);
    EXPECT_EQ(gestion->Appels, (QStringList{"cours 7 à 4", "liste de 2"}));
    try {
        // One old place cannot describe two courses, so a list is accepted only with PlaceAucune.
        Service->MettreAJourViolations(deux, DomainePlein, 4, cModeManuel);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "MettreAJourViolations : ancienne place pour un seul cours");
    }

    // A course posed and unposed tells the manager at its place, then at none.
    gestion->Appels.clear();
    const uint32_t c = Simple();
    ASSERT_TRUE(Placer(c, 12).EstVide());
    // The record was cleared before the course was created, so this single entry also shows that
    // creating a course does not call the manager.
    EXPECT_EQ(gestion->Appels, (QStringList{QStringLiteral("cours %1 à 12").arg(c)}));
    gestion->Appels.clear();
    const uint32_t seul[] = {c};
    EXPECT_TRUE(Deposer(seul).isEmpty());
    // The place told is the one after unplacing, ParCycle, and not the 12 the course has just
    // left.
    EXPECT_EQ(gestion->Appels, (QStringList{QStringLiteral("cours %1 à %2").arg(c).arg(ParCycle)}));
}

} // namespace
