/*
 * Exercises the services that align courses as lessons of a father course, take lessons out, add
 * or copy them, and turn a father back into a simple course. Most of the services are the real
 * ones, built on a trial base, while placement, substitutes and the arrangement solver are
 * doubles. Lessons store places relative to their father, so the tests compare both relative and
 * absolute places. Helpers write rows straight to the tables to prepare states, and snapshots of
 * the whole base prove that refused calls change nothing. Time overlap and the search for a free
 * spot are tested on their own near the end.
 */
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/APICoursNormal.h"
#include "services/cours/ChevauchementCours.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceParenteCoursDirect.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/parametres/ServiceParametresConfiguration.h"
#include "services/substituts/APISubstitut.h"
#include "services/support/CalendrierHebdomadaireEssai.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/AgencementsFilsVolatiles.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/transactions/CompteurVerrouillage.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// The solver's count of a father's arrangements, -1 past its limits.
class TAgencementsEssai : public TObjetInterfacable, public IAgencementsFilsVolatiles {
    TAV_INTERFACES(TAgencementsEssai, TObjetInterfacable, IAgencementsFilsVolatiles)
    TAV_CLASSE(TAgencementsEssai, TObjetInterfacable)
public:
    TAgencementsEssai() : TObjetInterfacable(true) {}
    // A fixed answer, the same for each course and date; a test changes it to steer
    // AncrerSeancesPere, -1 standing for a count that could not be made.
    int32_t Possibles = 2;
    int32_t NbAgencementsPossiblesPourCoursNumero(const TypeDateEffet &, uint32_t) override {
        return Possibles;
    }
    TypeMeilleureDispositionsFilsVolatiles
    CalculerMeilleuresDispositionsFilsVolatiles(const TypeDateEffet &, uint32_t, TypeDomaine,
                                                bool) override {
        return {};
    }
    void AppliquerAgencementPere(const TypeDateEffet &, uint32_t,
                                 const TypeAgencementPere &) override {}
};

// The facade, whose simple copy of a course can be refused.
class TAPICoursEssai : public TAPICoursNormal {
    TAV_CLASSE(TAPICoursEssai, TAPICoursNormal)
public:
    using TAPICoursNormal::TAPICoursNormal;
    bool RefuserCopieSimple = false;
    uint32_t DupliquerCoursEnSimple(uint32_t ANumeroCoursModele,
                                    const TypeDomaine &ADomainePotentiel) override {
        // A refused copy shows as course number 0. The other calls go to the real facade, so the
        // flag disturbs this one step and nothing else.
        if (RefuserCopieSimple) return 0;
        return TAPICoursNormal::DupliquerCoursEnSimple(ANumeroCoursModele, ADomainePotentiel);
    }
};

// Builds the whole set of services that the parentage service leans on, then keeps pointers to
// those the tests must steer or question.
struct TEssaiParenteCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TFauxPlacementCoursDirect> Placement;
    TPtr<TFauxSubstitutDirect> Substituts;
    TPtr<IServiceCours> Api;
    TPtr<TAPICoursEssai> Facade;
    TPtr<TServiceParenteCoursDirect> Service;
    TPtr<TAgencementsEssai> Agencements = ::Creer<TAgencementsEssai>();
    // The two halves of a fortnight: odd weeks in A, even weeks in B.
    TypeDomaine SemainesA, SemainesB;
    const TypeDateEffet Annuel = TypeDateEffet::MakeAnnuelAction;

    TEssaiParenteCours() {
        // Bounds of the school year. The test that copies a lesson from 3 January 2022 needs that
        // date to fall inside them.
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        // Weeks 1 to 62 are dealt in turn, 1 to A, 2 to B and so on, which gives 31 weeks to each.
        for (uint32_t c = 1; c <= 62; ++c) (c % 2 ? SemainesA : SemainesB).AjouterCycle(c);
        // Ties the frequencies to the same sets: H takes the full set, QZ1 the weeks A and QZ2 the
        // weeks B. The sets must therefore be filled before these three lines.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, SemainesA);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, SemainesB);
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        ::Creer<TServiceRessourceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        ::Creer<TAPICoursHistorique>(&Liste, Base.get());
        ::Creer<TFauxCahierDeTexte>(&Liste, Base.get());
        Substituts = ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        ::Creer<TServiceParametresConfiguration>(&Liste, Base.get());
        ::Creer<TServiceAnnulationCoursDirect>(&Liste, Base.get());
        ::Creer<TAPISubstitut>(&Liste, Base.get());
        Placement = ::Creer<TFauxPlacementCoursDirect>(&Liste, Base.get());
        Facade = ::Creer<TAPICoursEssai>(&Liste, Base.get());
        Service = ::Creer<TServiceParenteCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceSaisiePrecision>(&Liste, Base.get());
        Api = Liste.GetService<IServiceCours>();
        // The substitute service is taken from the list and also published as an extension of the
        // base, so it must already have been created there.
        Base->DictionnaireExtensions().AjouterExtension(IServiceSubstitut::IID,
                                                        Liste.GetService<IServiceSubstitut>());
        // The cast chooses the interface's side of the object before the pointer is made general,
        // so that what is stored matches the identifier it is stored under.
        Base->DictionnaireExtensions().AjouterExtension(
            IAgencementsFilsVolatiles::IID,
            TPtr<IInterface>(static_cast<IAgencementsFilsVolatiles *>(Agencements.get())));
    }
    // The extensions hold on to objects of this fixture, so they are withdrawn first. The service
    // pointers follow, then the list's content, and at last the base forgets the list, which is
    // destroyed before it.
    ~TEssaiParenteCours() override {
        Base->DictionnaireExtensions().SupprimerExtension(IAgencementsFilsVolatiles::IID);
        Base->DictionnaireExtensions().SupprimerExtension(IServiceSubstitut::IID);
        Api.reset();
        Facade.reset();
        Service.reset();
        Placement.reset();
        Substituts.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"A"_s));
    }
    // A simple normal course with a teacher of its own over all its weeks.
    uint32_t UnCours(uint32_t ADuree, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB,
                     TypeDomaine ADomaine = DomainePlein) {
        // The name comes from the number of teachers already in the table, so successive courses
        // get different teachers and do not collide through a shared one unless a test adds it.
        const uint32_t prof[] = {Prof(u"P%1"_s.arg(Base->XiProfesseur->NombreArticles()))};
        return Liste.GetService<IServiceCoursDirect>()
            ->CreerCoursSimples(1, APeriode, ADomaine, ADuree,
                                Base->XiCours->Defaut().NumeroMatiere, prof,
                                TypeGenreRessource::Professeur, 0, false, 0, {})
            .first();
    }
    // Writes to the table without passing by a service. Tests use it for states that a service
    // might not produce, such as a lesson whose father is no father.
    void Ecrire(uint32_t ACours, const std::function<void(TypeCours &)> &AChangement) {
        TypeCours c = Base->XiCours->GetExistant(ACours);
        AChangement(c);
        Base->XiCours->Modifier(ACours, c);
    }
    // Gives the course its potential weeks as actual weeks along with the place. Without weeks a
    // placed course would overlap nothing, since placed courses meet on places and weeks both.
    void Poser(uint32_t ACours, uint32_t APlace, TypeEtatCours AEtat = Pose) {
        Ecrire(ACours, [&](TypeCours &C) {
            C.Etat = AEtat;
            C.Place = APlace;
            C.DomaineCours = C.DomainePotentiel;
        });
    }
    void Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  TypeDomaine ADomaine = DomainePlein) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        Base->XiRelationCoursRessource->Creer(r);
    }
    bool Tient(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) const {
        return !Base->XiRelationCoursRessource
                    ->RelationsDuCoursEtRessource(ACours, AGenre, ARessource)
                    .isEmpty();
    }
    // Reads the first teacher relation, which is enough for courses made with one teacher; 0 means
    // that the course has none.
    uint32_t Professeur(uint32_t ACours) const {
        const TCardinalDynArray r = Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(
            ACours, TypeGenreRessource::Professeur);
        return r.isEmpty() ? 0
                           : Base->XiRelationCoursRessource->GetExistant(r.first()).NumeroRessource;
    }
    // By default no class or group is listed and no place is imposed, so the father's span follows
    // from the lessons.
    uint32_t Aligner(std::span<const uint32_t> ACours, std::span<const uint32_t> AClasses = {},
                     std::span<const uint32_t> AGroupes = {}, TypePlaceEtDuree AImpose = {}) {
        return Service->SynchroniserEnCoursComplexe(
            Annuel, ACours, Base->XiCours->Defaut().NumeroMatiere, AClasses, AGroupes, AImpose);
    }
    TypeCours Lire(uint32_t ACours) const { return Base->XiCours->GetExistant(ACours); }
    // Makes a class with one partition of two parts and gives their numbers through the two
    // references. Tests use the parts to tell a class held whole from a class held by half.
    uint32_t ClasseEnDeux(const QString &ANom, uint32_t &APartie1, uint32_t &APartie2) {
        const uint32_t classe = Base->CreerClasse(ANom);
        TypePartition p;
        Base->XiPartition->ValeursParDefautDe(p);
        p.NumeroClasse = classe;
        p.Nom = ANom + u" moitiés"_s;
        const uint32_t partition = Base->XiPartition->Creer(p);
        for (uint32_t *partie : {&APartie1, &APartie2}) {
            TypePartieDeClasse r;
            Base->XiPartieDeClasse->ValeursParDefautDe(r);
            r.NumeroClasse = classe;
            r.NumeroPartition = partition;
            // Comparing addresses tells which part is being made: 4A yields 4A1 and then 4A2.
            r.Nom = ANom + QString::number(partie == &APartie1 ? 1 : 2);
            *partie = Base->XiPartieDeClasse->Creer(r);
        }
        return classe;
    }
    // The group has a single component, the given part, so a test controls exactly which half of a
    // class belongs to it.
    uint32_t Groupe(const QString &ANom, uint32_t APartie) {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = ANom;
        const uint32_t n = Base->XiGroupe->Creer(g);
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, n, APartie, TypeGenreRessource::PartieDivision});
        return n;
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    // Lessons at 3 and 4 of two places each, of their own teachers, aligned into a father at
    // 3 for 3 places: a on relative places 0 and 1, b on 1 and 2.
    uint32_t PereDeDeuxSeances(uint32_t &A, uint32_t &B) {
        A = UnCours(2);
        B = UnCours(2);
        Poser(A, 3);
        Poser(B, 4);
        // Lesson a covers places 3 and 4, b covers 4 and 5. They may overlap because their
        // teachers differ.
        const uint32_t liste[] = {A, B};
        return Aligner(liste);
    }
};

// The father spans its lessons, holds their teachers, and each lesson sits inside it.
TEST_F(TEssaiParenteCours, AlignerDesCoursPlacesDuMemeJour) {
    const uint32_t a = UnCours(2), b = UnCours(2);
    Poser(a, 3);
    Poser(b, 4);
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);

    // The lessons cover places 3 to 4 and 4 to 5, so the father starts at the earliest, 3, and
    // lasts up to the end of the latest: 3 places.
    const TypeCours p = Lire(pere);
    EXPECT_EQ(p.Parente, CoursPere);
    EXPECT_EQ(p.Place, 3u);
    EXPECT_EQ(p.Duree, 3u);
    EXPECT_EQ(p.Etat, Pose);
    EXPECT_EQ(p.ModeRepartition, TypeModeRepartition::Personnalise);
    EXPECT_EQ(p.DomaineCours, p.DomainePotentiel);
    // The second value is the place relative to the father: b, placed at 4 under a father at 3,
    // becomes 1.
    for (const auto &[fils, place] : {std::pair{a, 0u}, std::pair{b, 1u}}) {
        SCOPED_TRACE(fils);
        const TypeCours f = Lire(fils);
        EXPECT_EQ(f.Parente, CoursFils);
        EXPECT_EQ(f.NumeroCoursPere, pere);
        EXPECT_EQ(f.Place, place);
        // GetPlace adds the father's place back, which gives 3 and 4 again, so aligning has moved
        // nothing in the week.
        EXPECT_EQ(Base->XiCours->GetPlace(fils), 3 + place);
        EXPECT_EQ(f.Etat, Pose);
        EXPECT_TRUE(Tient(pere, TypeGenreRessource::Professeur, Professeur(fils)));
    }
    EXPECT_EQ(Base->XiCours->CoursFilsDe(pere), (TCardinalDynArray{a, b}));
}

// Week kinds: fortnights S1 and S2 make weeks A and B; unplaced lessons start at 0.
TEST_F(TEssaiParenteCours, AlignerDesCoursNonPlaces) {
    const uint32_t a = UnCours(2, TypeGenrePeriode::SemaineQ),
                   b = UnCours(3, TypeGenrePeriode::SemaineQ);
    Ecrire(a, [](TypeCours &C) { C.ChoixSemaine = {S1}; });
    Ecrire(b, [](TypeCours &C) {
        C.ChoixSemaine = {S2};
        C.Etat = EnEchec;
    });
    // The lessons last 2 and 3 places and both start at 0, so the father lasts as long as the
    // longer one, 3, and not their sum.
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);

    const TypeCours p = Lire(pere);
    EXPECT_EQ(p.Periode, TypeGenrePeriode::SemaineAB);
    EXPECT_EQ(p.Duree, 3u);
    // The father takes both choices, S1 and S2, and so becomes a course of weeks A and B. The
    // lessons receive the same pair, and it is their period that still tells them apart.
    EXPECT_EQ(p.ChoixSemaine, (TypeChoixSemaine{S1, S2}));
    EXPECT_NE(p.Etat, Pose);
    EXPECT_EQ(Lire(a).Periode, TypeGenrePeriode::SemaineA);
    EXPECT_EQ(Lire(b).Periode, TypeGenrePeriode::SemaineB);
    for (uint32_t f : liste) {
        EXPECT_EQ(Lire(f).Place, 0u);
        EXPECT_EQ(Lire(f).ChoixSemaine, (TypeChoixSemaine{S1, S2}));
        // One lesson had failed to be placed and the other had not; both end with the father's
        // state.
        EXPECT_EQ(Lire(f).Etat, p.Etat);
    }
}

// The value is read from the refusal, whatever its message says.
TEST(ValeurRefusAlignement, LueDuRefusEtNonDuMessage) {
    using enum TypeRefusAlignementCours;
    // The second and third rows name a refusal in their message but carry no code, or one that is
    // no value of the enumeration, 200. Both must be read as an unexpected error, which proves
    // that the text is not used.
    const struct {
        ERefusAlignementCours refus;
        TypeRefusAlignementCours valeur;
    } cas[] = {
        {ERefusAlignementCours(u"Cours superposés"_s, uint8_t(cAlignementSuperposition)),
         cAlignementSuperposition},
        {ERefusAlignementCours(u"cAlignementSuperposition"_s), cAlignementErreurInattendue},
        {ERefusAlignementCours(u"cAlignementSuperposition"_s, 200), cAlignementErreurInattendue},
        {RefusAlignement(cAlignementCoursFilsUnique), cAlignementCoursFilsUnique},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.refus.Message().toStdString());
        EXPECT_EQ(ValeurRefusAlignement(c.refus), c.valeur);
    }
}

// Every refusal comes before any change.
TEST_F(TEssaiParenteCours, AlignementsRefuses) {
    struct Cas {
        const char *nom;
        // Called inside the loop and not when the table is built, so the courses of a case are
        // made just before it is tried.
        std::function<TCardinalDynArray()> preparer;
        TypeRefusAlignementCours refus;
        TypePlaceEtDuree impose{};
    };
    const Cas cas[] = {
        {"états imposé et posé",
         [&] {
             // Both are on place 2, so neither day nor place can explain the refusal: an imposed
             // course and a merely placed one do not mix.
             const uint32_t a = UnCours(1), b = UnCours(1);
             Poser(a, 2, Impose);
             Poser(b, 2);
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementEtatsIncompatibles},
        {"placé et non placé",
         [&] {
             const uint32_t a = UnCours(1), b = UnCours(1);
             Poser(b, 2);
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementEtatsIncompatibles},
        {"jours différents",
         [&] {
             // Places 2 and 12 are on two different days of the trial grid, and a father cannot
             // stretch from one day to another.
             const uint32_t a = UnCours(1), b = UnCours(1);
             Poser(a, 2);
             Poser(b, 12);
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementJoursIncompatibles},
        {"quinzaine et semaine A",
         [&] {
             // A course by fortnight and one already on weeks A follow two ways of counting weeks,
             // and the father could not have a single one.
             const uint32_t a = UnCours(1, TypeGenrePeriode::SemaineQ), b = UnCours(1);
             Ecrire(a, [](TypeCours &C) { C.ChoixSemaine = {S1}; });
             Ecrire(b, [](TypeCours &C) {
                 C.Periode = TypeGenrePeriode::SemaineA;
                 C.ChoixSemaine = {S1};
             });
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementFrequencesIncompatibles},
        {"calendriers",
         [&] {
             const uint32_t a = UnCours(1), b = UnCours(1);
             // One course gets a calendar and the other keeps its default, which is enough to make
             // them incompatible.
             const uint32_t k = CalendrierHebdomadaire(*Base, 63, 63);
             Ecrire(a, [&](TypeCours &C) { C.NumeroCalendrier = k; });
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementCalendriersIncompatibles},
        {"professeur manquant",
         [&] {
             const uint32_t a = UnCours(1), b = UnCours(1);
             const uint32_t r = Base->XiRelationCoursRessource
                                    ->RelationsDuCoursDeGenre(b, TypeGenreRessource::Professeur)
                                    .first();
             TypeRelationCoursRessource rel = Base->XiRelationCoursRessource->GetExistant(r);
             // The teacher is cut to weeks A while the course keeps its full set, which leaves
             // weeks B without a teacher.
             rel.DomaineRelation = SemainesA;
             Base->XiRelationCoursRessource->Modifier(r, rel);
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementProfesseurManquant},
        {"enveloppe trop petite",
         [&] {
             // The lessons need places 3 to 5, that is 3 places, but the span imposed below starts
             // at 3 and lasts 2.
             const uint32_t a = UnCours(2), b = UnCours(2);
             Poser(a, 3);
             Poser(b, 4);
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementEnveloppeTropPetite,
         TypePlaceEtDuree::Create(3, 2, TypeGenrePeriode::SemaineAB, DomainePlein)},
        // Unplaced lessons all start the father: a shared teacher makes them collide.
        {"non placés avec un professeur commun",
         [&] {
             // Both lessons would start at relative place 0 with the teacher of a, hence a
             // collision there, whatever their lengths.
             const uint32_t a = UnCours(1), b = UnCours(2);
             Relation(b, TypeGenreRessource::Professeur, Professeur(a));
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementSuperposition},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const TCardinalDynArray liste = c.preparer();
        // Taken after the preparation, which writes to the base, so that the comparison covers the
        // refused call alone.
        const TInstantaneBase avant = Instantane();
        try {
            Aligner(liste, {}, {}, c.impose);
            ADD_FAILURE();
        } catch (const ERefusAlignementCours &e) {
            EXPECT_EQ(ValeurRefusAlignement(e), c.refus);
            // The message is the name of the enumeration value, found in the type information at
            // the position of that value.
            EXPECT_EQ(e.Message(), TInfoTypeDe<TypeRefusAlignementCours>::Info()->NomsValeurs.value(
                                       int(c.refus)));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    }

    // The argument refusals.
    const uint32_t seul[] = {UnCours(1)};
    EXPECT_THROW(Aligner(seul), EArgumentInvalide);
    const uint32_t a = UnCours(1), b = UnCours(1);
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);
    // A father is not a simple course, so it cannot become a lesson in its turn.
    const uint32_t avecPere[] = {pere, UnCours(1)};
    const TInstantaneBase avant = Instantane();
    try {
        Aligner(avecPere);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), u"Seuls les cours normaux simples peuvent être alignés"_s);
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

// Parts of unlisted classes reach the father as their class, unlisted groups not at all; the
// lessons keep their own resources, and a shared course identifier is kept once.
TEST_F(TEssaiParenteCours, RessourcesDuPere) {
    uint32_t p1 = 0, p2 = 0, q1 = 0, q2 = 0;
    const uint32_t k = ClasseEnDeux(u"4A"_s, p1, p2);
    const uint32_t l = ClasseEnDeux(u"4B"_s, q1, q2);
    // The group holds the other half of 4B: the course's half is no pupil of it.
    const uint32_t g = Groupe(u"Latin"_s, q2);
    const uint32_t a = UnCours(1), b = UnCours(1);
    Relation(a, TypeGenreRessource::PartieDivision, p1);
    Relation(b, TypeGenreRessource::PartieDivision, q1);
    Relation(b, TypeGenreRessource::PartieDivision, q2);
    Relation(b, TypeGenreRessource::Groupe, g);
    // Copies the identifier of a onto b, so that the alignment has a shared one to separate; the
    // last check of the loop wants them different.
    Ecrire(b, [&](TypeCours &C) { C.IdentifiantCours = Lire(a).IdentifiantCours; });
    const uint32_t liste[] = {a, b};

    struct Cas {
        const char *nom;
        TCardinalDynArray classes, groupes;
        // What the father must hold in each case, by part, class and group. The lessons are
        // checked apart, since they keep what they had.
        bool partieP1, classeK, partieQ1, classeL, groupe;
    };
    // Listing class 0 keeps the parts of both classes as parts. Listing 4A does so for 4A alone,
    // and 4B1 still goes up as the class 4B. Listing the group brings the group in and keeps 4B1
    // as a part, although the group's own component is 4B2.
    const Cas cas[] = {
        {"rien de listé", {}, {}, false, true, false, true, false},
        {"toutes les parties", {0}, {}, true, false, true, false, false},
        {"classe listée", {k}, {}, true, false, false, true, false},
        {"groupe listé", {}, {g}, false, true, true, false, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t pere = Aligner(liste, c.classes, c.groupes);
        EXPECT_EQ(Tient(pere, TypeGenreRessource::PartieDivision, p1), c.partieP1);
        EXPECT_EQ(Tient(pere, TypeGenreRessource::Classe, k), c.classeK);
        EXPECT_EQ(Tient(pere, TypeGenreRessource::PartieDivision, q1), c.partieQ1);
        EXPECT_EQ(Tient(pere, TypeGenreRessource::Classe, l), c.classeL);
        EXPECT_EQ(Tient(pere, TypeGenreRessource::Groupe, g), c.groupe);
        EXPECT_TRUE(Tient(a, TypeGenreRessource::PartieDivision, p1));
        EXPECT_TRUE(Tient(b, TypeGenreRessource::Groupe, g));
        EXPECT_NE(Lire(a).IdentifiantCours, Lire(b).IdentifiantCours);
        // Back to simple courses for the next case.
        TCardinalDynArray simples;
        const uint32_t un[] = {pere};
        // The next case aligns the same two courses again and needs them simple, so the test stops
        // here if the conversion met a refusal.
        ASSERT_TRUE(
            Liste.GetService<IServiceCoursDirect>()->CoursFilsEnSimples(un, simples).isEmpty());
    }
}

// Tells whether the lessons of a father are fixed or may move inside it. A missing number throws,
// while an existing course that is no father gets a refusal code.
TEST_F(TEssaiParenteCours, AncrerSeancesPere) {
    const uint32_t a = UnCours(1), b = UnCours(1);
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);
    EXPECT_THROW(Service->AncrerSeancesPere(9999, true), EReferenceInvalide);

    const TInstantaneBase avant = Instantane();
    // Course a is a lesson, so the call answers with a code and does not throw.
    EXPECT_EQ(Service->AncrerSeancesPere(a, false), TypeRefus{CODE_REFUS_COURS_NON_PERE});
    Agencements->Possibles = -1;
    EXPECT_EQ(Service->AncrerSeancesPere(pere, false), TypeRefus{CODE_REFUS_TROP_AGENCEMENTS});
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // Any count within the solver's limits lets the lessons move; passing false then sets
    // CoursFilsVolatiles.
    Agencements->Possibles = 6;
    EXPECT_TRUE(Service->AncrerSeancesPere(pere, false).EstVide());
    EXPECT_TRUE(Lire(pere).CoursFilsVolatiles);
    // Anchoring never asks the solver.
    Agencements->Possibles = -1;
    EXPECT_TRUE(Service->AncrerSeancesPere(pere, true).EstVide());
    EXPECT_FALSE(Lire(pere).CoursFilsVolatiles);
}

// The lesson leaves at its absolute place; the father gives up what only it used.
TEST_F(TEssaiParenteCours, IsolerSeance) {
    uint32_t p1 = 0, p2 = 0;
    const uint32_t k = ClasseEnDeux(u"4A"_s, p1, p2);
    // Three lessons are needed because two will be taken out in turn, and the third serves to show
    // that the last one cannot leave.
    const uint32_t a = UnCours(2), b = UnCours(2), c = UnCours(1);
    Relation(a, TypeGenreRessource::PartieDivision, p1);
    Relation(b, TypeGenreRessource::PartieDivision, p2);
    Poser(a, 3);
    Poser(b, 4);
    Poser(c, 3);
    // With a on 3 and 4, b on 4 and 5 and c on 3, the father starts at 3 and b sits at relative
    // place 1.
    const uint32_t liste[] = {a, b, c};
    const uint32_t pere = Aligner(liste);
    ASSERT_TRUE(Tient(pere, TypeGenreRessource::Classe, k));

    Service->IsolerSeance(Annuel, b);
    const TypeCours s = Lire(b);
    EXPECT_EQ(s.Parente, CoursSimple);
    EXPECT_EQ(s.NumeroCoursPere, b); // a course that is no child names itself
    // The relative place 1 under a father at 3 becomes 4 again, where the lesson was before it was
    // aligned.
    EXPECT_EQ(s.Place, 4u);
    EXPECT_EQ(Base->XiCours->CoursFilsDe(pere), (TCardinalDynArray{a, c}));
    // The teacher of b served no other lesson, so the father loses it, while the teacher of a
    // stays.
    EXPECT_FALSE(Tient(pere, TypeGenreRessource::Professeur, Professeur(b)));
    EXPECT_TRUE(Tient(pere, TypeGenreRessource::Professeur, Professeur(a)));
    // Lesson a still holds a part of the class.
    EXPECT_TRUE(Tient(pere, TypeGenreRessource::Classe, k));
    EXPECT_TRUE(Tient(b, TypeGenreRessource::PartieDivision, p2));
    // Every week of b is still a week of the other lessons.
    EXPECT_FALSE(Placement->Appels.contains(u"domaine 1"_s));

    // The refusals leave everything as it was.
    Service->IsolerSeance(Annuel, c);
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Service->IsolerSeance(Annuel, b), EArgumentInvalide);
    try {
        Service->IsolerSeance(Annuel, a);
        ADD_FAILURE();
    } catch (const ERefusAlignementCours &e) {
        EXPECT_EQ(ValeurRefusAlignement(e), TypeRefusAlignementCours::cAlignementCoursFilsUnique);
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

// A father whose father is no father is refused, not followed.
TEST_F(TEssaiParenteCours, PereEndommage) {
    const uint32_t a = UnCours(1), b = UnCours(1), c = UnCours(1);
    const uint32_t liste[] = {a, b};
    Aligner(liste);
    // Points b at a simple course, straight in the table, to imitate a damaged link.
    Ecrire(b, [&](TypeCours &C) { C.NumeroCoursPere = c; });
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Service->IsolerSeance(Annuel, b), EReferenceInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

// A placed simple course never joins an unplaced father; a placed one joins a placed father
// and the new father spans them all.
TEST_F(TEssaiParenteCours, IntegrerCommeSeance) {
    const uint32_t a = UnCours(1), b = UnCours(1);
    const uint32_t liste[] = {a, b};
    const uint32_t nonPlace = Aligner(liste);
    const uint32_t placeSimple[] = {UnCours(1)};
    Poser(placeSimple[0], 5);
    const TInstantaneBase avant = Instantane();
    try {
        Service->IntegrerCommeSeance(Annuel, nonPlace, placeSimple);
        ADD_FAILURE();
    } catch (const ERefusAlignementCours &e) {
        EXPECT_EQ(ValeurRefusAlignement(e),
                  TypeRefusAlignementCours::cAlignementEtatsIncompatibles);
    }
    // Course a already belongs to a father, so it is not simple and cannot be integrated. In the
    // next line it fails in the other role, since a lesson is not a father.
    const uint32_t pasSimple[] = {a};
    EXPECT_THROW(Service->IntegrerCommeSeance(Annuel, nonPlace, pasSimple), EArgumentInvalide);
    EXPECT_THROW(Service->IntegrerCommeSeance(Annuel, a, placeSimple), EArgumentInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    const uint32_t c = UnCours(2), d = UnCours(1);
    Poser(c, 2);
    Poser(d, 3);
    // Course c covers places 2 and 3 and d covers 3, which makes a father at 2 for 2 places.
    const uint32_t places[] = {c, d};
    const uint32_t pere = Aligner(places);
    const uint32_t e[] = {placeSimple[0]};
    // Moved from 5 to 3 so that it falls inside the father's span; left at 5 it would have
    // stretched the new father to 4 places.
    Poser(e[0], 3);
    // The father's teacher relation of c carries a group name and a precision entry.
    const uint32_t profC = Professeur(c);
    const uint32_t relationC =
        Base->XiRelationCoursRessource
            ->RelationsDuCoursEtRessource(pere, TypeGenreRessource::Professeur, profC)
            .first();
    TypeRelationCoursRessource rc = Base->XiRelationCoursRessource->GetExistant(relationC);
    // These two additions belong to the father's relation and not to the lesson's, so rebuilding
    // the father from its lessons alone would lose them.
    rc.NomGroupe = u"G1"_s;
    Base->XiRelationCoursRessource->Modifier(relationC, rc);
    TypeSaisiePrecision saisie{};
    Base->XiSaisiePrecision->ValeursParDefautDe(saisie);
    saisie.NumeroRelationCoursRessource = relationC;
    saisie.DomainePrecise = SemainesA;
    Base->XiSaisiePrecision->Creer(saisie);
    // The returned number is used for the checks that follow, since the father after integration
    // need not be the one passed in.
    const uint32_t nouveau = Service->IntegrerCommeSeance(Annuel, pere, e);
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCoursEtRessource(
        nouveau, TypeGenreRessource::Professeur, profC);
    // Stops the test here because the next lines read the first element. Exactly one relation also
    // shows that the teacher was not added twice.
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relations.first()).NomGroupe, u"G1"_s);
    const TCardinalDynArray saisies = Base->XiSaisiePrecision->SaisiesDeRelation(relations.first());
    ASSERT_EQ(saisies.size(), 1);
    EXPECT_EQ(Base->XiSaisiePrecision->GetExistant(saisies.first()).DomainePrecise, SemainesA);
    const TypeCours p = Lire(nouveau);
    EXPECT_EQ(p.Parente, CoursPere);
    EXPECT_EQ(p.Place, 2u);
    EXPECT_EQ(p.Duree, 2u);
    TCardinalDynArray fils = Base->XiCours->CoursFilsDe(nouveau);
    // Both lists are sorted because the test makes no claim on the order of the lessons, only on
    // which ones they are.
    std::sort(fils.begin(), fils.end());
    TCardinalDynArray attendus{c, d, e[0]};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(fils, attendus);
    EXPECT_EQ(Base->XiCours->GetPlace(e[0]), 3u);
}

// An integrated course's group joins the new father when the father uses the class of one
// of its parts and none of its components; otherwise it stays on the lesson only.
TEST_F(TEssaiParenteCours, IntegrerCommeSeanceGroupesAdmis) {
    uint32_t k1 = 0, k2 = 0, m1 = 0, m2 = 0;
    ClasseEnDeux(u"4A"_s, k1, k2);
    ClasseEnDeux(u"4B"_s, m1, m2);
    const uint32_t a = UnCours(1), b = UnCours(1), e = UnCours(1);
    Relation(a, TypeGenreRessource::PartieDivision, k1);
    const uint32_t liste[] = {a, b};
    // The unlisted part 4A1 reaches the father as the whole class 4A, which is what will let a
    // group of 4A in.
    const uint32_t pere = Aligner(liste);
    // The father holds 4A for its part 4A1, and 4B1 itself.
    Relation(pere, TypeGenreRessource::PartieDivision, m1);
    // G1 holds 4A2, whose class the father uses, so it is admitted. G2 holds 4B2, but the father
    // holds 4B1 and not the class 4B. G3 holds 4B1 itself, already used by the father. The last
    // two stay out.
    const uint32_t admis = Groupe(u"G1"_s, k2);
    const uint32_t etranger = Groupe(u"G2"_s, m2);
    const uint32_t dejaUtilise = Groupe(u"G3"_s, m1);
    // e holds each group with its component.
    for (const auto &[g, partie] :
         {std::pair{admis, k2}, std::pair{etranger, m2}, std::pair{dejaUtilise, m1}}) {
        Relation(e, TypeGenreRessource::Groupe, g);
        Relation(e, TypeGenreRessource::PartieDivision, partie);
    }

    const uint32_t integres[] = {e};
    const uint32_t nouveau = Service->IntegrerCommeSeance(Annuel, pere, integres);
    EXPECT_TRUE(Tient(nouveau, TypeGenreRessource::Groupe, admis));
    EXPECT_FALSE(Tient(nouveau, TypeGenreRessource::Groupe, etranger));
    EXPECT_FALSE(Tient(nouveau, TypeGenreRessource::Groupe, dejaUtilise));
    EXPECT_TRUE(Tient(e, TypeGenreRessource::Groupe, etranger));
}

// Each father of the list is answered at its position; a father becomes one simple course
// holding its resources, at its place, its lessons gone.
TEST_F(TEssaiParenteCours, CoursPeresEnSimples) {
    uint32_t a = 0, b = 0;
    const uint32_t pere = PereDeDeuxSeances(a, b);
    const uint32_t simple = UnCours(1);
    // Read now, because the lessons and their relations are gone after the conversion.
    const uint32_t ta = Professeur(a), tb = Professeur(b);
    // Forgets the calls made while the father was built, so that the transfers checked below come
    // from the conversion.
    Substituts->Appels.clear();
    // Bits 1 and 2 are set, so weeks 1 and 2 are locked.
    const TypeDomaine verrous(0b110);
    Base->ParametresConfiguration->SetDomaineVerrouCycles(verrous);

    // A simple course and a missing number surround the real father: positions 0 and 2 are
    // refused, each with its own code, and position 1 is converted all the same.
    const uint32_t peres[] = {simple, pere, 9999};
    const TypeRefusMultiple r = Service->CoursPeresEnSimples(Annuel, peres, false, DomainePlein);
    TypeRefusMultiple attendu;
    AjouterRefus(attendu, CODE_REFUS_COURS_NON_PERE, 0);
    AjouterRefus(attendu, CODE_REFUS_COURS_INEXISTANT, 2);
    ASSERT_EQ(r.size(), attendu.size());
    // The sizes were checked just above, so both lists can be read at the same index.
    for (qsizetype i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].CodeRefus, attendu[i].CodeRefus);
        EXPECT_EQ(r[i].IndicesRefuses, attendu[i].IndicesRefuses);
    }
    const TypeCours p = Lire(pere);
    EXPECT_EQ(p.Parente, CoursSimple);
    EXPECT_EQ(p.ModeRepartition, TypeModeRepartition::Aucun);
    EXPECT_EQ(p.ModeRepartitionReel, TypeModeRepartition::Aucun);
    EXPECT_FALSE(p.CoursFilsVolatiles);
    EXPECT_EQ(p.Etat, Pose);
    // The father's own place and length are kept, 3 for 3 places, and not those of one of its
    // lessons.
    EXPECT_EQ(p.Place, 3u);
    EXPECT_EQ(p.Duree, 3u);
    EXPECT_FALSE(Base->XiCours->Existe(a));
    EXPECT_FALSE(Base->XiCours->Existe(b));
    EXPECT_TRUE(Tient(pere, TypeGenreRessource::Professeur, ta));
    EXPECT_TRUE(Tient(pere, TypeGenreRessource::Professeur, tb));
    // What the substitute service held for each lesson is moved to the former father before the
    // lesson's number goes out of use.
    EXPECT_TRUE(Substituts->Appels.contains(u"transfert %1 %2"_s.arg(a).arg(pere)));
    EXPECT_TRUE(Substituts->Appels.contains(u"transfert %1 %2"_s.arg(b).arg(pere)));
    // The locked weeks, emptied meanwhile, are given back.
    EXPECT_EQ(TypeDomaine(Base->ParametresConfiguration->GetDomaineVerrouCycles().Valeur), verrous);
}

// A refused simple copy during the trial ends the whole list: the father as it was, the
// locked weeks and the compaction lock given back.
TEST_F(TEssaiParenteCours, CoursPereEnSimpleCopieRefusee) {
    uint32_t a = 0, b = 0;
    const uint32_t pere = PereDeDeuxSeances(a, b);
    const TypeDomaine verrous(0b110);
    Base->ParametresConfiguration->SetDomaineVerrouCycles(verrous);
    // Set after the father is built, so that the refusal strikes the conversion and not the
    // preparation.
    Facade->RefuserCopieSimple = true;
    const uint32_t un[] = {pere};
    const TInstantaneBase avant = Instantane();
    try {
        // The father is valid here and sits alone in the list, yet the call throws instead of
        // answering with a refusal code: a failed copy is treated as abnormal.
        Service->CoursPeresEnSimples(Annuel, un, true, DomainePlein);
        ADD_FAILURE();
    } catch (const EEtapeRefusee &e) {
        EXPECT_EQ(e.Message(), u"ANORMAL, DupliquerCoursEnSimple a été refusé"_s);
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(TypeDomaine(Base->ParametresConfiguration->GetDomaineVerrouCycles().Valeur), verrous);
    // A counter back at 0 means that the lock taken for the work was released even though an
    // exception went through.
    EXPECT_EQ(Base->CompteursVerrouillages->FPourCompactageCours.Compteur(), 0);
    EXPECT_EQ(Lire(pere).Parente, CoursPere);
}

// The rooms of the lessons follow their teachers' groups in the father's stored precisions:
// only those room relations' entries change, an equal one kept, and nothing is written for
// a father with no stored precision.
TEST_F(TEssaiParenteCours, CoursPereEnSimpleSallesDansPrecisions) {
    using G = TypeGenreRessource;
    const auto salle = [&](const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, 0, false, {}, 0});
    };
    const uint32_t s1 = salle(u"S1"_s), s2 = salle(u"S2"_s), s3 = salle(u"S3"_s);
    // Makes a father of two placed lessons, the first with room S1 and the second with S2. The
    // rooms are common to the cases, the courses new at each call.
    const auto pereAvecSalles = [&] {
        const uint32_t a = UnCours(2), b = UnCours(2);
        Poser(a, 3);
        Poser(b, 4);
        Relation(a, G::Salle, s1);
        Relation(b, G::Salle, s2);
        const uint32_t liste[] = {a, b};
        const uint32_t pere = Aligner(liste);
        // Makes sure that the father holds the three rooms, adding those it did not get from the
        // alignment. S3 belongs to no lesson and serves as the control.
        for (uint32_t s : {s1, s2, s3})
            if (!Tient(pere, G::Salle, s)) Relation(pere, G::Salle, s);
        // The teachers are given back here because the lessons that lead to them no longer exist
        // after the conversion.
        return std::tuple{pere, Professeur(a), Professeur(b)};
    };
    const TXiRelationCoursRessource &rcr = *Base->XiRelationCoursRessource;
    const auto relation = [&](uint32_t ACours, G AGenre, uint32_t ARessource) {
        return rcr.RelationsDuCoursEtRessource(ACours, AGenre, ARessource).first();
    };
    // Stores one precision entry over the whole year; the rank tells the group and the form tells
    // how the resource takes part in it.
    const auto saisir = [&](uint32_t ARelation, int32_t ARang, TypeFormePrecision AForme) {
        TypeSaisiePrecision s{};
        Base->XiSaisiePrecision->ValeursParDefautDe(s);
        s.NumeroRelationCoursRessource = ARelation;
        s.IndiceGroupePrecision = ARang;
        s.DomainePrecise = Base->RequetesDomaines->DomaineAnnee();
        s.FormePrecision = AForme;
        return Base->XiSaisiePrecision->Creer(s);
    };
    // The entries of a relation, as rank and form.
    const auto entrees = [&](uint32_t ARelation) {
        QList<std::pair<int32_t, TypeFormePrecision>> r;
        for (uint32_t n : Base->XiSaisiePrecision->SaisiesDeRelation(ARelation)) {
            const TypeSaisiePrecision &s = Base->XiSaisiePrecision->GetExistant(n);
            r.append({s.IndiceGroupePrecision, s.FormePrecision});
        }
        return r;
    };

    {
        const auto [pere, ta, tb] = pereAvecSalles();
        const uint32_t pa = relation(pere, G::Professeur, ta);
        const uint32_t pb = relation(pere, G::Professeur, tb);
        const uint32_t r1 = relation(pere, G::Salle, s1), r2 = relation(pere, G::Salle, s2),
                       r3 = relation(pere, G::Salle, s3);
        // The teacher of a has group 0 and the teacher of b group 1, so S1 must end in group 0 and
        // S2 in group 1.
        saisir(pa, 0, fpRessourcePrimaire);
        saisir(pb, 1, fpRessourcePrimaire);
        // Already what S1 must end with. Its row number is kept to show below that the entry was
        // left in place and not deleted and written again.
        const uint32_t egale = saisir(r1, 0, fpRessourcePrimaire);
        // An entry too many for S1, whose teacher is not in group 1: it must go.
        saisir(r1, 1, fpRessourceExclusive);
        // The wrong group for S2, whose lesson has the teacher of group 1: it must be replaced by
        // rank 1.
        saisir(r2, 0, fpRessourcePrimaire);
        // No lesson holds S3, so nothing says which group it follows and its entry must stay.
        saisir(r3, 0, fpRessourcePrimaire);
        const uint32_t liste[] = {pere};
        EXPECT_TRUE(Service->CoursPeresEnSimples(Annuel, liste, true, DomainePlein).isEmpty());
        using E = QList<std::pair<int32_t, TypeFormePrecision>>;
        EXPECT_EQ(entrees(r1), (E{{0, fpRessourcePrimaire}}));
        EXPECT_EQ(Base->XiSaisiePrecision->NumeroSaisie(r1, 0), egale);
        EXPECT_EQ(entrees(r2), (E{{1, fpRessourcePrimaire}}));
        EXPECT_EQ(entrees(r3), (E{{0, fpRessourcePrimaire}})) << "held by no lesson";
        EXPECT_EQ(entrees(pa), (E{{0, fpRessourcePrimaire}}));
        EXPECT_EQ(entrees(pb), (E{{1, fpRessourcePrimaire}}));
    }

    // How the teachers' stored entries make the groups: the ranks each room ends with.
    struct TEntree {
        // True for the teacher of the first lesson, the one with room S1, false for the teacher of
        // the second.
        bool deA;
        int32_t rang;
        TypeFormePrecision forme;
    };
    // The expected ranks are those of the rooms' entries, each in primary form. With a teacher in
    // two groups S1 gets both ranks, 0 and 1, while S2, whose teacher also takes part in group 0
    // as secondary, gets none. With a teacher in three groups neither room gets an entry, not even
    // S2, whose own teacher has one group.
    const struct {
        const char *nom;
        QList<TEntree> entrees;
        QList<int32_t> rangsS1, rangsS2;
    } cas[] = {
        {"rien d'enregistré", {}, {}, {}},
        {"un prof par groupe",
         {{true, 0, fpRessourcePrimaire}, {false, 1, fpRessourcePrimaire}},
         {0},
         {1}},
        {"un prof dans deux groupes, l'autre en co-enseignement",
         {{true, 0, fpRessourcePrimaire},
          {true, 1, fpRessourcePrimaire},
          {false, 0, fpProfSecondaire},
          {false, 2, fpRessourcePrimaire}},
         {0, 1},
         {}},
        {"un prof dans trois groupes",
         {{true, 0, fpRessourcePrimaire},
          {true, 1, fpRessourcePrimaire},
          {true, 2, fpRessourcePrimaire},
          {false, 3, fpRessourcePrimaire}},
         {},
         {}},
    };
    for (const auto &c : cas) {
        const auto [pere, ta, tb] = pereAvecSalles();
        for (const TEntree &e : c.entrees)
            saisir(relation(pere, G::Professeur, e.deA ? ta : tb), e.rang, e.forme);
        const uint32_t liste[] = {pere};
        EXPECT_TRUE(Service->CoursPeresEnSimples(Annuel, liste, true, DomainePlein).isEmpty())
            << c.nom;
        EXPECT_EQ(Lire(pere).Parente, CoursSimple) << c.nom;
        // The father keeps its number when it becomes simple, so its room relations are still
        // looked up under it.
        for (const auto &[s, rangs] : {std::pair{s1, c.rangsS1}, std::pair{s2, c.rangsS2}}) {
            QList<std::pair<int32_t, TypeFormePrecision>> attendues;
            for (int32_t rang : rangs) attendues.append({rang, fpRessourcePrimaire});
            EXPECT_EQ(entrees(relation(pere, G::Salle, s)), attendues) << c.nom;
        }
    }
}

// A placed father whose simple course would meet another course is refused when unplacing
// is not allowed, and ends unplaced, with no arrangements, when it is.
TEST_F(TEssaiParenteCours, CoursPereEnSimpleGene) {
    uint32_t a = 0, b = 0;
    const uint32_t pere = PereDeDeuxSeances(a, b);
    const uint32_t x = UnCours(1);
    // x shares b's teacher at place 3, where b is not but the simple course would be.
    Relation(x, TypeGenreRessource::Professeur, Professeur(b));
    Poser(x, 3);

    const uint32_t un[] = {pere};
    const TInstantaneBase avant = Instantane();
    // With false the father may not lose its place, so the collision comes back as a refusal and
    // the trial leaves no trace.
    TypeRefusMultiple r = Service->CoursPeresEnSimples(Annuel, un, false, DomainePlein);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].CodeRefus, CODE_REFUS_SUPERPOSITION);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    Substituts->Appels.clear();
    r = Service->CoursPeresEnSimples(Annuel, un, true, DomainePlein);
    EXPECT_TRUE(r.isEmpty());
    const TypeCours p = Lire(pere);
    EXPECT_EQ(p.Parente, CoursSimple);
    EXPECT_EQ(p.Etat, APoser);
    EXPECT_TRUE(p.DomaineCours.EstVide());
    // The number of places in the cycle is one past the last place, counted from 0, and so stands
    // for no place at all.
    EXPECT_EQ(p.Place, Base->ParametresGrille->GetPlacesParCycle());
    EXPECT_TRUE(Substituts->Appels.contains(u"amenagements %1"_s.arg(pere)));
    // The course in the way stays where it was: it is the former father that gives up its place.
    EXPECT_EQ(Lire(x).Etat, Pose);
}

// A class and one of its parts on common weeks cannot make one simple course; a room of two
// occurrences held three times loses one of them first.
TEST_F(TEssaiParenteCours, CoursPereEnSimpleRessources) {
    uint32_t p1 = 0, p2 = 0;
    const uint32_t k = ClasseEnDeux(u"4A"_s, p1, p2);
    const uint32_t a = UnCours(1), b = UnCours(1);
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);
    const uint32_t un[] = {pere};

    // The class is held on weeks A and its part on the full set, so they meet on weeks A and the
    // same pupils would be there twice.
    Relation(pere, TypeGenreRessource::Classe, k, SemainesA);
    Relation(pere, TypeGenreRessource::PartieDivision, p1);
    const TInstantaneBase avant = Instantane();
    TypeRefusMultiple r = Service->CoursPeresEnSimples(Annuel, un, false, DomainePlein);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].CodeRefus, CODE_REFUS_SUPERPOSITION_MEME_COURS);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // Taking the part away removes the conflict, and the same father can go on to the second half
    // of the test.
    Base->XiRelationCoursRessource->Supprimer(
        Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(
            pere, TypeGenreRessource::PartieDivision));

    // The third value is the number of occurrences, 2. Three relations ask for more than exist, so
    // one is dropped and the conversion goes through with two.
    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"Gymnase"_s, 2, 60, 0, false, {}, 0});
    for (int i = 0; i < 3; ++i) Relation(pere, TypeGenreRessource::Salle, salle);
    r = Service->CoursPeresEnSimples(Annuel, un, false, DomainePlein);
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(Lire(pere).Parente, CoursSimple);
    EXPECT_EQ(Base->XiRelationCoursRessource
                  ->RelationsDuCoursEtRessource(pere, TypeGenreRessource::Salle, salle)
                  .size(),
              2);
}

// Placed courses meet on places and weeks; unplaced ones only as lessons of one father whose
// relative places meet on weeks that are not one A and the other B.
TEST_F(TEssaiParenteCours, ChevauchementDeDeuxCours) {
    using P = TypeGenrePeriode;
    // These courses are plain records that are not stored in the base. The father number 7 matters
    // solely by being equal or not between two lessons.
    const auto fils = [](uint32_t APlace, uint32_t ADuree, P APeriode, uint32_t APere = 7) {
        TypeCours c{};
        c.Parente = CoursFils;
        c.NumeroCoursPere = APere;
        c.Etat = APoser;
        c.Place = APlace;
        c.Duree = ADuree;
        c.Periode = APeriode;
        return c;
    };
    // A simple placed course, compared by its absolute place and its actual weeks, where the
    // lessons above have no weeks set.
    const auto place = [](uint32_t APlace, uint32_t ADuree, TypeDomaine ASemaines) {
        TypeCours c{};
        c.Parente = CoursSimple;
        c.Etat = Pose;
        c.Place = APlace;
        c.Duree = ADuree;
        c.DomaineCours = ASemaines;
        return c;
    };
    // Lengths exclude their end: 0 for 2 places covers 0 and 1, so a lesson at 2 is next to it
    // without touching it. The pairs A with B and B with A are the ones the weeks keep apart; Q
    // with B still meets. The placed pair at 3 for 2 and 4 for 1 shares place 4.
    const struct {
        const char *nom;
        TypeCours a, b;
        bool attendu;
    } cas[] = {
        {"fils contigus", fils(0, 2, P::SemaineAB), fils(2, 1, P::SemaineAB), false},
        {"fils qui se recouvrent", fils(0, 2, P::SemaineAB), fils(1, 2, P::SemaineAB), true},
        {"fils A et B", fils(0, 2, P::SemaineA), fils(1, 2, P::SemaineB), false},
        {"fils B et A", fils(0, 2, P::SemaineB), fils(1, 2, P::SemaineA), false},
        {"fils A et AB", fils(0, 2, P::SemaineA), fils(1, 2, P::SemaineAB), true},
        {"fils Q et B", fils(0, 2, P::SemaineQ), fils(1, 2, P::SemaineB), true},
        {"fils de deux peres", fils(0, 2, P::SemaineAB), fils(0, 2, P::SemaineAB, 8), false},
        {"places, semaines disjointes", place(3, 2, SemainesA), place(3, 2, SemainesB), false},
        {"places, semaines communes", place(3, 2, SemainesA), place(4, 1, DomainePlein), true},
        {"places, contigus", place(3, 2, DomainePlein), place(5, 1, DomainePlein), false},
        {"place et non place", place(0, 2, DomainePlein), fils(0, 2, P::SemaineAB), false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(TChevauchementCours::Existe(*Base, c.a, c.b), c.attendu);
        // Asked both ways, because the answer must not depend on the order of the two courses.
        EXPECT_EQ(TChevauchementCours::Existe(*Base, c.b, c.a), c.attendu);
    }

    // By number: a lesson answers its father's state and its absolute place.
    uint32_t a = 0, b = 0;
    PereDeDeuxSeances(a, b);
    const uint32_t d = UnCours(1);
    Poser(d, 5);
    // Lesson b covers absolute places 4 and 5 and meets d at 5, while a ends at 4. The stored
    // relative place of b, 1, would have missed it. Their teachers differ: resources play no part
    // in this question.
    EXPECT_TRUE(TChevauchementCours::Existe(*Base, b, d));
    EXPECT_FALSE(TChevauchementCours::Existe(*Base, a, d));
    // A missing course overlaps nothing and raises no exception.
    EXPECT_FALSE(TChevauchementCours::Existe(*Base, a, 9999));
}

// The free spot of a copy: the first place of the father's span its resources leave free,
// stretched while free up to the lesson's duration.
TEST_F(TEssaiParenteCours, PlaceLibreDUneSeance) {
    // Used below as the answer for no free spot, being one past the last place.
    const uint32_t ppc = Base->ParametresGrille->GetPlacesParCycle();
    uint32_t a = 0, b = 0;
    const uint32_t pere = PereDeDeuxSeances(a, b);
    ASSERT_EQ(Lire(pere).Duree, 3u);

    const TInstantaneBase avant = Instantane();
    // a holds its teacher on relative places 0 and 1: only 2 is left, one place long.
    TypePossibilitesSeance r = PossibilitesSeance(*Base, Annuel, a, DomainePlein);
    EXPECT_EQ(r.PlaceLibre, 2u);
    EXPECT_EQ(r.DureeLibre, 1u);
    EXPECT_EQ(r.Etat, Pose);
    EXPECT_EQ(r.Periode, TypeGenrePeriode::SemaineAB);
    EXPECT_FALSE(r.AvecSeanceSoeur);
    EXPECT_FALSE(r.AvecRessourcesPropres);
    // b sits on 1 and 2: a copy of it fits at 0 and stretches no further.
    r = PossibilitesSeance(*Base, Annuel, b, DomainePlein);
    // Place 1 is taken by b itself, so the copy can start at 0 but gets one place out of the two
    // that b lasts.
    EXPECT_EQ(r.PlaceLibre, 0u);
    EXPECT_EQ(r.DureeLibre, 1u);
    // The search is a question: it must leave the base as it found it.
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // A lesson sharing its teacher with a sibling on place 2 finds nothing; a room of its
    // own and the sibling show in the flags.
    Relation(b, TypeGenreRessource::Professeur, Professeur(a));
    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 1, 30, 0, false, {}, 0});
    Relation(a, TypeGenreRessource::Salle, salle);
    r = PossibilitesSeance(*Base, Annuel, a, DomainePlein);
    EXPECT_EQ(r.PlaceLibre, ppc);
    EXPECT_TRUE(r.AvecSeanceSoeur);
    EXPECT_TRUE(r.AvecRessourcesPropres);

    // No teacher: nothing is searched.
    Base->XiRelationCoursRessource->Supprimer(
        Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(b, TypeGenreRessource::Professeur));
    r = PossibilitesSeance(*Base, Annuel, b, DomainePlein);
    EXPECT_EQ(r.PlaceLibre, ppc);
    // Without a teacher the answer keeps its refusing values, the failed state and no place,
    // though places of the span may be free.
    EXPECT_EQ(r.Etat, EnEchec);
    // A father is not a lesson, and 9999 is no course: both get the same answer for no spot
    // instead of an exception.
    EXPECT_EQ(PossibilitesSeance(*Base, Annuel, pere, DomainePlein).PlaceLibre, ppc);
    EXPECT_EQ(PossibilitesSeance(*Base, Annuel, 9999, DomainePlein).PlaceLibre, ppc);
}

// A father on weeks A and B tries AB, then A and B where the lesson has such weeks.
TEST_F(TEssaiParenteCours, PlaceLibreSurUneQuinzaine) {
    const uint32_t a = UnCours(1), b = UnCours(1);
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);
    // The aligned father lasts one place; it is widened to two so that its lessons can sit side by
    // side, a on 0 and b on 1.
    Ecrire(pere, [](TypeCours &C) {
        C.Duree = 2;
        C.Periode = TypeGenrePeriode::SemaineAB;
    });
    Ecrire(a, [&](TypeCours &C) {
        C.Periode = TypeGenrePeriode::SemaineA;
        C.DomainePotentiel = SemainesA;
    });
    Ecrire(b, [](TypeCours &C) { C.Place = 1; });
    // b's teacher is busy on place 0 in weeks A only: a copy of b goes there on weeks B.
    Relation(a, TypeGenreRessource::Professeur, Professeur(b), SemainesA);
    // Place 1 is taken by b itself. On place 0 its teacher is held by a in weeks A, so neither AB
    // nor A fits there, and B is the one that does.
    TypePossibilitesSeance r = PossibilitesSeance(*Base, Annuel, b, DomainePlein);
    EXPECT_EQ(r.PlaceLibre, 0u);
    EXPECT_EQ(r.Periode, TypeGenrePeriode::SemaineB);
    EXPECT_TRUE(r.AvecSeanceSoeur);
    // A lesson without weeks B is not tried on them, and meets itself on place 1.
    Ecrire(b, [&](TypeCours &C) { C.DomainePotentiel = SemainesA; });
    r = PossibilitesSeance(*Base, Annuel, b, DomainePlein);
    EXPECT_EQ(r.PlaceLibre, Base->ParametresGrille->GetPlacesParCycle());
}

// A copy of a lesson goes to the first free spot of its father, never longer than the
// lesson, with the lesson's resources on the asked weeks.
TEST_F(TEssaiParenteCours, DupliquerFils) {
    uint32_t a = 0, b = 0;
    const uint32_t pere = PereDeDeuxSeances(a, b);
    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 1, 30, 0, false, {}, 0});
    Relation(a, TypeGenreRessource::Salle, salle);

    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Service->DupliquerFils(Annuel, 9999, DomainePlein), EReferenceInvalide);
    EXPECT_THROW(Service->DupliquerFils(Annuel, pere, DomainePlein), EArgumentInvalide);
    // The weeks of a are put aside, narrowed to A to provoke the refusal on weeks B, then given
    // back. Without that the comparison with the first snapshot would show the test's own change.
    const TypeDomaine semainesDeA = Lire(a).DomainePotentiel;
    Ecrire(a, [&](TypeCours &C) { C.DomainePotentiel = SemainesA; });
    try {
        Service->DupliquerFils(Annuel, a, SemainesB);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), u"Le cours n'existe pas sur ce domaine"_s);
    }
    Ecrire(a, [&](TypeCours &C) { C.DomainePotentiel = semainesDeA; });
    // A refused placement takes the copy back.
    for (uint32_t n = 1; n < 200; ++n) Placement->Refuses.append(n);
    try {
        Service->DupliquerFils(Annuel, a, DomainePlein);
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), u"Impossible de placer la séance."_s);
    }
    Placement->Refuses.clear();
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // The asked weeks A hold no week B: a copy on weeks B would have no week, and is not
    // tried.
    const uint32_t copie = Service->DupliquerFils(Annuel, a, SemainesA);
    ASSERT_NE(copie, 0u);
    const TypeCours c = Lire(copie);
    EXPECT_EQ(c.Parente, CoursFils);
    EXPECT_EQ(c.NumeroCoursPere, pere);
    EXPECT_EQ(c.Place, 2u);
    EXPECT_EQ(c.Duree, 1u); // the lesson lasts 2
    EXPECT_EQ(c.DomainePotentiel, SemainesA);
    EXPECT_NE(c.IdentifiantCours, Lire(a).IdentifiantCours);
    EXPECT_EQ(Base->XiCours->GetPlace(copie), 5u);
    EXPECT_TRUE(Tient(copie, TypeGenreRessource::Salle, salle));
    EXPECT_EQ(Professeur(copie), Professeur(a));
    // The relations of the copied lesson are cut to the asked weeks too, so the copy holds no
    // resource outside weeks A.
    for (uint32_t n : Base->XiRelationCoursRessource->RelationsDuCours(copie))
        EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(n).DomaineRelation, SemainesA);

    // The father's span is full now for another copy of a on weeks A.
    const TInstantaneBase plein = Instantane();
    // A lack of room is an ordinary answer, number 0 and nothing written, where a refused
    // placement above threw an exception.
    EXPECT_EQ(Service->DupliquerFils(Annuel, a, SemainesA), 0u);
    EXPECT_EQ(TInstantaneBase::Difference(plein, Instantane()), QString());
}

// From a date of effect inside the year the copy exists only from then on: its weeks before
// are cancelled for history.
TEST_F(TEssaiParenteCours, DupliquerFilsDepuisUneDate) {
    uint32_t a = 0, b = 0;
    PereDeDeuxSeances(a, b);
    // A date inside the year, unlike the annual effect used by the other tests, which is what
    // brings the cancellation of earlier weeks into play.
    const TypeDateEffet depuis =
        TypeDateEffet::MakeApres(TMethodesCalendrier::EncoderDate(2022, 1, 3), false);
    const uint32_t copie = Service->DupliquerFils(depuis, a, DomainePlein);
    ASSERT_NE(copie, 0u);
    const uint32_t annulation = Base->XiAnnulationCours->NumeroAnnulation(copie, cacHistorique, 0);
    ASSERT_NE(annulation, 0u);
    const TypeDomaine annule = Base->XiAnnulationCours->GetExistant(annulation).DomaineAnnulation;
    const TypeDomaine annee = Base->RequetesDomaines->DomaineAnnee();
    // The cancelled weeks include week 1, stay within the year and do not fill it, so the copy
    // keeps some weeks after the date.
    EXPECT_TRUE(annule.Contient(1));
    EXPECT_TRUE(annule <= annee);
    EXPECT_FALSE(annule == annee);
    // The cancellation concerns the copy alone: the lesson it was made from has none.
    EXPECT_FALSE(Base->XiAnnulationCours->NumeroAnnulation(a, cacHistorique, 0) != 0);
}

} // namespace
