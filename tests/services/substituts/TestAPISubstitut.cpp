#include "services/substituts/APISubstitut.h"

#include "services/cours/ServiceCoursLocal.h"
#include "services/socle/RefusServices.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"

#include "core/dates/Calendrier.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// The soft lock reaches the direct service, which tells whether the API events were held.
class TVerrouSoupleEssai : public TFauxSubstitutDirect {
    TAV_CLASSE(TVerrouSoupleEssai, TFauxSubstitutDirect)
public:
    using TFauxSubstitutDirect::TFauxSubstitutDirect;
    bool Bloquee = false;
    void SetVerrouSouple(uint32_t ANumeroSubstitut, TypeDomaine, bool AVerrou) override {
        Bloquee = BaseViVur()->Publisher().ApiBloquee();
        Appels.append(QStringLiteral("souple %1 %2").arg(ANumeroSubstitut).arg(AVerrou));
        Refus();
    }
};

struct TEssaiAPISubstitut : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TFauxSubstitutDirect> Direct;
    TPtr<TAPISubstitut> Api;

    TEssaiAPISubstitut() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        Direct = ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        Api = ::Creer<TAPISubstitut>(&Liste, Base.get());
    }
    ~TEssaiAPISubstitut() override {
        Api.reset();
        Direct.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    static TypeDomaine Cycles(std::initializer_list<uint32_t> ACycles) {
        TypeDomaine d;
        for (const uint32_t c : ACycles) d.AjouterCycle(c);
        return d;
    }
    uint32_t Cours(TypeStatutCours AStatut, uint32_t APlace, uint32_t ADuree,
                   TypeParenteCours AParente = CoursSimple, TypeEtatCours AEtat = Pose) {
        TypeCours c = Base->XiCours->Defaut();
        c.StatutCours = AStatut;
        c.Place = APlace;
        c.Duree = ADuree;
        c.Parente = AParente;
        c.Etat = AEtat;
        c.DomainePotentiel = DomainePlein;
        c.DomaineCours = AEtat == Pose ? DomainePlein : TypeDomaine();
        const uint32_t n = Base->XiCours->Creer(c);
        c = Base->XiCours->GetExistant(n);
        c.NumeroCoursPere = n;
        Base->XiCours->Modifier(n, c);
        return n;
    }
    void Lier(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine) {
        TypeRelationCoursSubstitut r = Base->XiRelationCoursSubstitut->Defaut();
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ADomaine;
        Base->XiRelationCoursSubstitut->Creer(r);
    }
};

} // namespace

// A father is refused unless the options allow it; the direct service then has the call.
TEST_F(TEssaiAPISubstitut, AnnulerUnPereEstRefuse) {
    const uint32_t pere = Cours(EnseignementNormal, 0, 2, CoursPere);
    try {
        Api->AnnulerCours(pere, DomainePlein, cacManuelle, 0, {});
        ADD_FAILURE() << "aucun refus";
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le cours est invalide"));
    }
    EXPECT_TRUE(Direct->Appels.isEmpty());
    Api->AnnulerCours(pere, DomainePlein, cacManuelle, 0,
                      TypeOptionsAnnulationCours{cAutoriserAnnulerCoursPere});
    EXPECT_EQ(Direct->Appels, QStringList{QStringLiteral("annuler %1").arg(pere)});
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

// The normal course and the weeks a reference stands for.
TEST_F(TEssaiAPISubstitut, RemplacementCoursRefEnAnnulationCoursNormal) {
    uint32_t normal = 7;
    TypeDomaine domaine = DomainePlein;
    Api->RemplacementCoursRefEnAnnulationCoursNormal(0, Cycles({1}), normal, domaine);
    EXPECT_EQ(normal, 0u);
    EXPECT_TRUE(domaine.EstVide());
    const uint32_t a = Cours(EnseignementNormal, 0, 1);
    const uint32_t b = Cours(EnseignementNormal, 0, 1);
    const uint32_t s = Cours(EnseignementRemplacement, 0, 1);
    Lier(a, s, Cycles({1, 2}));
    Lier(b, s, Cycles({5, 6}));
    Api->RemplacementCoursRefEnAnnulationCoursNormal(a, Cycles({3}), normal, domaine);
    EXPECT_EQ(normal, a);
    EXPECT_EQ(domaine, Cycles({3}));
    // The last relation wins, its weeks cut to the asked ones when they meet.
    Api->RemplacementCoursRefEnAnnulationCoursNormal(s, Cycles({6, 9}), normal, domaine);
    EXPECT_EQ(normal, b);
    EXPECT_EQ(domaine, Cycles({6}));
    Api->RemplacementCoursRefEnAnnulationCoursNormal(s, Cycles({9}), normal, domaine);
    EXPECT_EQ(domaine, Cycles({5, 6}));
    try {
        Api->RemplacementCoursRefEnAnnulationCoursNormal(999, Cycles({1}), normal, domaine);
        ADD_FAILURE() << "aucun refus";
    } catch (const EErreurPoseSubstitut &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cours réf inexistant: 999"));
    }
}

// The first longest free run of the lesson, or the whole lesson when none is free.
TEST_F(TEssaiAPISubstitut, SubstitutComplementaireSurLaPremierePlaceLibre) {
    struct TCas {
        std::initializer_list<uint32_t> Occupees; // offsets in the 4-place lesson
        uint32_t Place, Duree;
    };
    const TCas cas[] = {
        {{0, 2}, 11, 1},
        {{}, 10, 4},
        {{0, 1, 2, 3}, 10, 4},
        {{0}, 11, 3},
    };
    for (const TCas &c : cas) {
        const uint32_t initial = Cours(EnseignementNormal, 10, 4);
        for (const uint32_t k : c.Occupees) {
            const uint32_t s = Cours(EnseignementRemplacement, 10 + k, 1);
            Lier(initial, s, Cycles({5}));
        }
        const uint32_t cree = Api->CreerSubstitutComplementaire(initial, 5, cForcerNon);
        ASSERT_NE(cree, 0u);
        EXPECT_EQ(Base->XiCours->GetPlace(cree), c.Place);
        EXPECT_EQ(Base->XiCours->GetDuree(cree), c.Duree);
    }
}

// Locked cycles stay; the answer says whether the whole request was removed.
TEST_F(TEssaiAPISubstitut, EnleverDomaineSaufVerrouille) {
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles({3}));
    const uint32_t normal = Cours(EnseignementNormal, 0, 1);
    const uint32_t s = Cours(EnseignementRemplacement, 0, 1);
    TypeCours c = Base->XiCours->GetExistant(s);
    c.DomaineCours = Cycles({2, 3, 4});
    Base->XiCours->Modifier(s, c);
    Lier(normal, s, Cycles({2, 3, 4}));
    EXPECT_FALSE(Api->EnleverDomaineSubstitutSaufVerrouille(s, Cycles({2, 3}), 0));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(s), Cycles({3, 4}));
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_FALSE(Api->EnleverDomaineSubstitutSaufVerrouille(s, Cycles({7}), 0));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_TRUE(Api->EnleverDomaineSubstitutSaufVerrouille(s, Cycles({4}), 0));
}

// The question is asked in a transaction always rolled back; only a refusal of the
// substitutes' family answers False.
TEST_F(TEssaiAPISubstitut, SubstitutTmpEstPlacableNeLaissePasDeTrace) {
    const uint32_t place = Cours(EnseignementRemplacement, 2, 1);
    EXPECT_THROW(Api->SubstitutTmpEstPlacable(place, 4, 0, TypeDomaine()), EArgumentInvalide);
    const uint32_t tmp = Cours(EnseignementRemplacement, 60, 1, CoursSimple, APoser);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    for (const bool refuser : {true, false}) {
        Direct->RefuserFairePlace = refuser;
        EXPECT_EQ(Api->SubstitutTmpEstPlacable(tmp, 4, 0, TypeDomaine()), !refuser);
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    }
    EXPECT_EQ(Direct->Appels.size(), 2);
}

// Every failure of the permanence changes is a 0, never an exception.
TEST_F(TEssaiAPISubstitut, PermanencesRendentZeroSurEchec) {
    const uint32_t normal = Cours(EnseignementNormal, 3, 1);
    EXPECT_EQ(Api->MettreEnNonPermanence(normal, DomainePlein, 3, 1), 0u);
    EXPECT_EQ(Api->MettreEnPermanence(4242, DomainePlein, 3, 1), 0u);
    Direct->Refuser = true;
    EXPECT_EQ(Api->MettreEnPermanence(normal, DomainePlein, 3, 1), 0u);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    Direct->Refuser = false;
    EXPECT_NE(Api->MettreEnPermanence(normal, DomainePlein, 3, 1), 0u);
}

// 0 keeps the rooms, 4294967295 removes them, a room number replaces them by that room.
TEST_F(TEssaiAPISubstitut, SalleRemplacanteEncodee) {
    const uint32_t s = Cours(EnseignementRemplacement, 0, 1);
    struct TCas {
        uint32_t Salle;
        const char *Appel;
    };
    for (const TCas c :
         {TCas{0, "salles 0 0"}, TCas{4294967295u, "salles 1 0"}, TCas{7, "salles 1 7"}}) {
        Direct->Appels.clear();
        Api->ModifierRessourceSubstitut(s, TypeGenreRessource::Professeur, 0, 0, c.Salle,
                                        DomainePlein, DomainePlein, 0, 1, cForcerNon, {});
        EXPECT_EQ(Direct->Appels, QStringList{QString::fromLatin1(c.Appel)});
    }
}

// A temporary substitute is a local course of the model's subject, with its resources on
// the model's weeks; it goes with its release.
TEST_F(TEssaiAPISubstitut, SubstitutTemporaire) {
    try {
        Api->CreerSubstitutTmp(0, DomainePlein, TypeDomaine(), 1);
        ADD_FAILURE() << "aucun refus";
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Création cours sans domaine "));
    }
    const uint32_t modele = Cours(EnseignementNormal, 3, 2);
    const uint32_t classe = Base->CreerClasse(QStringLiteral("3A"));
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
    r.NumeroCours = modele;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = classe;
    r.DomaineRelation = DomainePlein;
    Base->XiRelationCoursRessource->Creer(r);
    const uint32_t tmp = Api->CreerSubstitutTmp(modele, Cycles({1, 2}), Cycles({2, 3}), 1);
    ASSERT_NE(tmp, 0u);
    const TypeCours c = Base->XiCours->GetExistant(tmp);
    EXPECT_EQ(c.StatutCours, EnseignementRemplacement);
    EXPECT_EQ(c.Etat, APoser);
    EXPECT_EQ(c.DomainePotentiel, Cycles({2, 3}));
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCours(tmp);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relations.first()).DomaineRelation,
              Cycles({2, 3}));
    Api->LibererSubstitutTmp(tmp);
    EXPECT_FALSE(Base->XiCours->Existe(tmp));
}

// Off unless the half-board is on; a Tuesday course over the first service counts its class
// once in the second service's Tuesday of each cycle where it is held.
TEST_F(TEssaiAPISubstitut, RemplissageDesServicesDeDemiPension) {
    Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
    Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
    Base->GrilleDemiPensionEssai();
    TParametresGrille &g = *Base->ParametresGrille;
    const uint32_t classe = Base->CreerClasse(QStringLiteral("3A"));
    const uint32_t parJour = g.GetPlacesParJour();
    ASSERT_EQ(parJour, 4u);
    const uint32_t cours = Cours(EnseignementNormal, parJour + 1, 1);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
    r.NumeroCours = cours;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = classe;
    r.DomaineRelation = Cycles({4, 5});
    Base->XiRelationCoursRessource->Creer(r);
    EXPECT_EQ(Api->GetRemplissageServices(DomainePlein, 0), TypeTableauRemplissage{});
    g.SetActivationRepartitionDemiPension(true);
    const TypeTableauRemplissage t = Api->GetRemplissageServices(Cycles({5, 6}), 0);
    uint32_t total = 0;
    for (const auto &parCycle : t)
        for (const auto &parJour : parCycle)
            for (const uint32_t n : parJour) total += n;
    EXPECT_EQ(t[1][5][1], 1u);
    EXPECT_EQ(total, 1u);
    // The course ignored counts for nothing.
    EXPECT_EQ(Api->GetRemplissageServices(Cycles({5, 6}), cours), TypeTableauRemplissage{});
}

// One failed set of lessons makes the change of durations answer False, whatever the others.
TEST_F(TEssaiAPISubstitut, ModifierDureeSeancesFauxDesQuUnEchoue) {
    const TypeCardinalDomaineDynArray seances{{4, Cycles({1})}, {5, Cycles({2})}};
    TypeCardinalDomaineDynArray resultat{{9, Cycles({9})}}, echecs{{9, Cycles({9})}};
    EXPECT_TRUE(Api->ModifierDureeSeances(seances, 2, resultat, echecs, OOT_ContinuerSiErreur));
    EXPECT_EQ(resultat, seances);
    EXPECT_TRUE(echecs.isEmpty());
    Direct->EchecsSeances = {{5, Cycles({2})}};
    EXPECT_FALSE(Api->ModifierDureeSeances(seances, 2, resultat, echecs, OOT_ContinuerSiErreur));
    EXPECT_EQ(resultat, (TypeCardinalDomaineDynArray{{4, Cycles({1})}}));
    EXPECT_EQ(echecs, Direct->EchecsSeances);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

// Forwarded with the API events held, released also when the direct service refuses.
TEST_F(TEssaiAPISubstitut, VerrouSoupleTransmisSousBlocage) {
    const TPtr<TVerrouSoupleEssai> direct = ::Creer<TVerrouSoupleEssai>(&Liste, Base.get());
    Api->SetVerrouSouple(7, DomainePlein, true);
    EXPECT_EQ(direct->Appels, QStringList{QStringLiteral("souple 7 1")});
    EXPECT_TRUE(direct->Bloquee);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    direct->Refuser = true;
    EXPECT_THROW(Api->SetVerrouSouple(7, DomainePlein, false), EEtapeRefusee);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}
