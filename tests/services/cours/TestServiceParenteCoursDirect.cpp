#include "services/cours/APICoursHistorique.h"
#include "services/cours/APICoursNormal.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceParenteCoursDirect.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/cours/ServiceSaisiePrecision.h"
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
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The solver's count of a father's arrangements, -1 past its limits.
class TAgencementsEssai : public TObjetInterfacable, public IAgencementsFilsVolatiles {
    TAV_INTERFACES(TAgencementsEssai, TObjetInterfacable, IAgencementsFilsVolatiles)
    TAV_CLASSE(TAgencementsEssai, TObjetInterfacable)
public:
    TAgencementsEssai() : TObjetInterfacable(true) {}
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

struct TEssaiParenteCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TFauxPlacementCoursDirect> Placement;
    TPtr<IServiceCours> Api;
    TPtr<TServiceParenteCoursDirect> Service;
    TPtr<TAgencementsEssai> Agencements = ::Creer<TAgencementsEssai>();
    TypeDomaine SemainesA, SemainesB;
    const TypeDateEffet Annuel = TypeDateEffet::MakeAnnuelAction;

    TEssaiParenteCours() {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        for (uint32_t c = 1; c <= 62; ++c) (c % 2 ? SemainesA : SemainesB).AjouterCycle(c);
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
        ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        ::Creer<TAPISubstitut>(&Liste, Base.get());
        Placement = ::Creer<TFauxPlacementCoursDirect>(&Liste, Base.get());
        ::Creer<TAPICoursNormal>(&Liste, Base.get());
        Service = ::Creer<TServiceParenteCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceSaisiePrecision>(&Liste, Base.get());
        Api = Liste.GetService<IServiceCours>();
        Base->DictionnaireExtensions().AjouterExtension(IServiceSubstitut::IID,
                                                        Liste.GetService<IServiceSubstitut>());
        Base->DictionnaireExtensions().AjouterExtension(
            IAgencementsFilsVolatiles::IID,
            TPtr<IInterface>(static_cast<IAgencementsFilsVolatiles *>(Agencements.get())));
    }
    ~TEssaiParenteCours() override {
        Base->DictionnaireExtensions().SupprimerExtension(IAgencementsFilsVolatiles::IID);
        Base->DictionnaireExtensions().SupprimerExtension(IServiceSubstitut::IID);
        Api.reset();
        Service.reset();
        Placement.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"A"_s));
    }
    // A simple normal course with a teacher of its own over all its weeks.
    uint32_t UnCours(uint32_t ADuree, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB,
                     TypeDomaine ADomaine = DomainePlein) {
        const uint32_t prof[] = {Prof(u"P%1"_s.arg(Base->XiProfesseur->NombreArticles()))};
        return Liste.GetService<IServiceCoursDirect>()
            ->CreerCoursSimples(1, APeriode, ADomaine, ADuree,
                                Base->XiCours->Defaut().NumeroMatiere, prof,
                                TypeGenreRessource::Professeur, 0, false, 0, {})
            .first();
    }
    void Ecrire(uint32_t ACours, const std::function<void(TypeCours &)> &AChangement) {
        TypeCours c = Base->XiCours->GetExistant(ACours);
        AChangement(c);
        Base->XiCours->Modifier(ACours, c);
    }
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
    uint32_t Professeur(uint32_t ACours) const {
        const TCardinalDynArray r = Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(
            ACours, TypeGenreRessource::Professeur);
        return r.isEmpty() ? 0
                           : Base->XiRelationCoursRessource->GetExistant(r.first()).NumeroRessource;
    }
    uint32_t Aligner(std::span<const uint32_t> ACours, std::span<const uint32_t> AClasses = {},
                     std::span<const uint32_t> AGroupes = {}, TypePlaceEtDuree AImpose = {}) {
        return Service->SynchroniserEnCoursComplexe(
            Annuel, ACours, Base->XiCours->Defaut().NumeroMatiere, AClasses, AGroupes, AImpose);
    }
    TypeCours Lire(uint32_t ACours) const { return Base->XiCours->GetExistant(ACours); }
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
            r.Nom = ANom + QString::number(partie == &APartie1 ? 1 : 2);
            *partie = Base->XiPartieDeClasse->Creer(r);
        }
        return classe;
    }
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
};

// The father spans its lessons, holds their teachers, and each lesson sits inside it.
TEST_F(TEssaiParenteCours, AlignerDesCoursPlacesDuMemeJour) {
    const uint32_t a = UnCours(2), b = UnCours(2);
    Poser(a, 3);
    Poser(b, 4);
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);

    const TypeCours p = Lire(pere);
    EXPECT_EQ(p.Parente, CoursPere);
    EXPECT_EQ(p.Place, 3u);
    EXPECT_EQ(p.Duree, 3u);
    EXPECT_EQ(p.Etat, Pose);
    EXPECT_EQ(p.ModeRepartition, TypeModeRepartition::Personnalise);
    EXPECT_EQ(p.DomaineCours, p.DomainePotentiel);
    for (const auto &[fils, place] : {std::pair{a, 0u}, std::pair{b, 1u}}) {
        SCOPED_TRACE(fils);
        const TypeCours f = Lire(fils);
        EXPECT_EQ(f.Parente, CoursFils);
        EXPECT_EQ(f.NumeroCoursPere, pere);
        EXPECT_EQ(f.Place, place);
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
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);

    const TypeCours p = Lire(pere);
    EXPECT_EQ(p.Periode, TypeGenrePeriode::SemaineAB);
    EXPECT_EQ(p.Duree, 3u);
    EXPECT_EQ(p.ChoixSemaine, (TypeChoixSemaine{S1, S2}));
    EXPECT_NE(p.Etat, Pose);
    EXPECT_EQ(Lire(a).Periode, TypeGenrePeriode::SemaineA);
    EXPECT_EQ(Lire(b).Periode, TypeGenrePeriode::SemaineB);
    for (uint32_t f : liste) {
        EXPECT_EQ(Lire(f).Place, 0u);
        EXPECT_EQ(Lire(f).ChoixSemaine, (TypeChoixSemaine{S1, S2}));
        EXPECT_EQ(Lire(f).Etat, p.Etat);
    }
}

// The value is read from the refusal, whatever its message says.
TEST(ValeurRefusAlignement, LueDuRefusEtNonDuMessage) {
    using enum TypeRefusAlignementCours;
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
        std::function<TCardinalDynArray()> preparer;
        TypeRefusAlignementCours refus;
        TypePlaceEtDuree impose{};
    };
    const Cas cas[] = {
        {"états imposé et posé",
         [&] {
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
             const uint32_t a = UnCours(1), b = UnCours(1);
             Poser(a, 2);
             Poser(b, 12);
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementJoursIncompatibles},
        {"quinzaine et semaine A",
         [&] {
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
             rel.DomaineRelation = SemainesA;
             Base->XiRelationCoursRessource->Modifier(r, rel);
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementProfesseurManquant},
        {"enveloppe trop petite",
         [&] {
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
             const uint32_t a = UnCours(1), b = UnCours(2);
             Relation(b, TypeGenreRessource::Professeur, Professeur(a));
             return TCardinalDynArray{a, b};
         },
         TypeRefusAlignementCours::cAlignementSuperposition},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const TCardinalDynArray liste = c.preparer();
        const TInstantaneBase avant = Instantane();
        try {
            Aligner(liste, {}, {}, c.impose);
            ADD_FAILURE();
        } catch (const ERefusAlignementCours &e) {
            EXPECT_EQ(ValeurRefusAlignement(e), c.refus);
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
    Ecrire(b, [&](TypeCours &C) { C.IdentifiantCours = Lire(a).IdentifiantCours; });
    const uint32_t liste[] = {a, b};

    struct Cas {
        const char *nom;
        TCardinalDynArray classes, groupes;
        bool partieP1, classeK, partieQ1, classeL, groupe;
    };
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
        ASSERT_TRUE(
            Liste.GetService<IServiceCoursDirect>()->CoursFilsEnSimples(un, simples).isEmpty());
    }
}

TEST_F(TEssaiParenteCours, AncrerSeancesPere) {
    const uint32_t a = UnCours(1), b = UnCours(1);
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);
    EXPECT_THROW(Service->AncrerSeancesPere(9999, true), EReferenceInvalide);

    const TInstantaneBase avant = Instantane();
    EXPECT_EQ(Service->AncrerSeancesPere(a, false), TypeRefus{CODE_REFUS_COURS_NON_PERE});
    Agencements->Possibles = -1;
    EXPECT_EQ(Service->AncrerSeancesPere(pere, false), TypeRefus{CODE_REFUS_TROP_AGENCEMENTS});
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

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
    const uint32_t a = UnCours(2), b = UnCours(2), c = UnCours(1);
    Relation(a, TypeGenreRessource::PartieDivision, p1);
    Relation(b, TypeGenreRessource::PartieDivision, p2);
    Poser(a, 3);
    Poser(b, 4);
    Poser(c, 3);
    const uint32_t liste[] = {a, b, c};
    const uint32_t pere = Aligner(liste);
    ASSERT_TRUE(Tient(pere, TypeGenreRessource::Classe, k));

    Service->IsolerSeance(Annuel, b);
    const TypeCours s = Lire(b);
    EXPECT_EQ(s.Parente, CoursSimple);
    EXPECT_EQ(s.NumeroCoursPere, b); // a course that is no child names itself
    EXPECT_EQ(s.Place, 4u);
    EXPECT_EQ(Base->XiCours->CoursFilsDe(pere), (TCardinalDynArray{a, c}));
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
    const uint32_t pasSimple[] = {a};
    EXPECT_THROW(Service->IntegrerCommeSeance(Annuel, nonPlace, pasSimple), EArgumentInvalide);
    EXPECT_THROW(Service->IntegrerCommeSeance(Annuel, a, placeSimple), EArgumentInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    const uint32_t c = UnCours(2), d = UnCours(1);
    Poser(c, 2);
    Poser(d, 3);
    const uint32_t places[] = {c, d};
    const uint32_t pere = Aligner(places);
    const uint32_t e[] = {placeSimple[0]};
    Poser(e[0], 3);
    // The father's teacher relation of c carries a group name and a precision entry.
    const uint32_t profC = Professeur(c);
    const uint32_t relationC =
        Base->XiRelationCoursRessource
            ->RelationsDuCoursEtRessource(pere, TypeGenreRessource::Professeur, profC)
            .first();
    TypeRelationCoursRessource rc = Base->XiRelationCoursRessource->GetExistant(relationC);
    rc.NomGroupe = u"G1"_s;
    Base->XiRelationCoursRessource->Modifier(relationC, rc);
    TypeSaisiePrecision saisie{};
    Base->XiSaisiePrecision->ValeursParDefautDe(saisie);
    saisie.NumeroRelationCoursRessource = relationC;
    saisie.DomainePrecise = SemainesA;
    Base->XiSaisiePrecision->Creer(saisie);
    const uint32_t nouveau = Service->IntegrerCommeSeance(Annuel, pere, e);
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCoursEtRessource(
        nouveau, TypeGenreRessource::Professeur, profC);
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
    std::sort(fils.begin(), fils.end());
    TCardinalDynArray attendus{c, d, e[0]};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(fils, attendus);
    EXPECT_EQ(Base->XiCours->GetPlace(e[0]), 3u);
}

// The operations not available yet say so and change nothing.
TEST_F(TEssaiParenteCours, OperationsNonDisponibles) {
    const uint32_t a = UnCours(1), b = UnCours(1);
    const uint32_t liste[] = {a, b};
    const uint32_t pere = Aligner(liste);
    const TInstantaneBase avant = Instantane();
    const uint32_t peres[] = {a, pere, 9999};
    const TypeRefusMultiple r = Service->CoursPeresEnSimples(Annuel, peres, false, DomainePlein);
    TypeRefusMultiple attendu;
    AjouterRefus(attendu, CODE_REFUS_COURS_NON_PERE, 0);
    AjouterRefus(attendu, CODE_REFUS_NON_IMPLEMENTE, 1);
    AjouterRefus(attendu, CODE_REFUS_COURS_INEXISTANT, 2);
    ASSERT_EQ(r.size(), attendu.size());
    for (qsizetype i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].CodeRefus, attendu[i].CodeRefus);
        EXPECT_EQ(r[i].IndicesRefuses, attendu[i].IndicesRefuses);
    }
    EXPECT_THROW(Service->DupliquerFils(Annuel, a, DomainePlein), EOperationNonApplicable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

} // namespace
