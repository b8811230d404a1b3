#include "services/cours/GestionDerniereOperationCours.h"
#include "services/cours/OccupationsMisesEnAttente.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/support/AllerRetourService.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/transactions/CompteurVerrouillage.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

struct TEssaiCoursDirect : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCoursDirect> Service;
    TPtr<TFauxFacadeCours> Facade;
    TPtr<TFauxCahierDeTexte> Cdt;
    TPtr<TFauxSubstitutDirect> Substituts;

    TEssaiCoursDirect() {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        TypeDomaine impaires, paires;
        for (uint32_t c = 1; c <= 62; ++c) (c % 2 ? impaires : paires).Valeur |= uint64_t(1) << c;
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, impaires);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, paires);
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        Facade = ::Creer<TFauxFacadeCours>(&Liste, Base.get());
        Cdt = ::Creer<TFauxCahierDeTexte>(&Liste, Base.get());
        Substituts = ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        ::Creer<TFauxSubstitut>(&Liste, Base.get());
        Service = Liste.GetService<IServiceCoursDirect>();
    }
    ~TEssaiCoursDirect() override {
        Service.reset();
        Facade.reset();
        Cdt.reset();
        Substituts.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Matiere() const { return Base->XiCours->Defaut().NumeroMatiere; }
    TCardinalDynArray Creer(int32_t ANombre, TypeGenrePeriode APeriode, TypeDomaine ADomaine,
                            uint32_t ADuree = 1, std::span<const uint32_t> ARessources = {},
                            uint32_t AIdentifiant = 0) {
        return Service->CreerCoursSimples(ANombre, APeriode, ADomaine, ADuree, Matiere(),
                                          ARessources, TypeGenreRessource::Classe, 0,
                                          ARessources.empty(), AIdentifiant, {});
    }
    uint32_t Un(TypeDomaine ADomaine = DomainePlein, uint32_t AIdentifiant = 0) {
        return Creer(1, TypeGenrePeriode::SemaineAB, ADomaine, 1, {}, AIdentifiant).first();
    }
    TypeCours Lire(uint32_t ANumero) const { return Base->XiCours->GetExistant(ANumero); }
    void Ecrire(uint32_t ANumero, const std::function<void(TypeCours &)> &AChanger) {
        TypeCours c = Lire(ANumero);
        AChanger(c);
        Base->XiCours->Modifier(ANumero, c);
    }
    static TypeDomaine Semaines(uint32_t ADe, uint32_t AA) {
        TypeDomaine d;
        for (uint32_t s = ADe; s <= AA; ++s) d.Valeur |= uint64_t(1) << s;
        return d;
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    int32_t Verrou() const { return Base->CompteursVerrouillages->FPourCompactageCours.Compteur(); }
};

TEST_F(TEssaiCoursDirect, CreerCoursSimplesRefuseSansRienLaisser) {
    const TypeDomaine semainesB =
        Base->ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineB) -
        Base->ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineA);
    ASSERT_FALSE(semainesB.EstVide());
    struct TCas {
        TypeGenrePeriode Periode;
        TypeDomaine Domaine;
        uint32_t Duree;
        bool Vide;
        const char *Message;
    };
    const TCas cas[] = {
        {TypeGenrePeriode::SemaineAB, TypeDomaine(), 1, true,
         "Création cours domaine potentiel vide"},
        {TypeGenrePeriode::SemaineAB, DomainePlein, 0, true, "Création cours durée 0"},
        {TypeGenrePeriode::SemaineA, semainesB, 1, true,
         "Création cours sur fréquence incompatible avec son domaine potentiel"},
        {TypeGenrePeriode::SemaineAB, DomainePlein, 1, false,
         "Création cours sans ressource sans autorisation"},
    };
    const TInstantaneBase avant = Instantane();
    for (const TCas &c : cas) {
        try {
            Service->CreerCoursSimples(2, c.Periode, c.Domaine, c.Duree, Matiere(), {},
                                       TypeGenreRessource::Classe, 0, c.Vide, 0, {});
            ADD_FAILURE() << c.Message;
        } catch (const EExceptionSerialisable &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.Message;
        // No course asked: nothing is checked.
        EXPECT_TRUE(Service
                        ->CreerCoursSimples(0, c.Periode, c.Domaine, c.Duree, Matiere(), {},
                                            TypeGenreRessource::Classe, 0, c.Vide, 0, {})
                        .isEmpty());
    }
    // A refused resource takes the new courses back too.
    const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
    const TInstantaneBase avantRessource = Instantane();
    Facade->Refuser = true;
    const uint32_t classes[] = {classe};
    EXPECT_THROW(Creer(2, TypeGenrePeriode::SemaineAB, DomainePlein, 1, classes),
                 ERessourceRefuseeDansCours);
    EXPECT_EQ(TInstantaneBase::Difference(avantRessource, Instantane()), QString());
}

TEST_F(TEssaiCoursDirect, CreerCoursSimplesIdentifiantsEtRessources) {
    const TCardinalDynArray trois = Creer(3, TypeGenrePeriode::SemaineAB, DomainePlein);
    ASSERT_EQ(trois.size(), 3);
    QSet<uint32_t> identifiants;
    for (uint32_t c : trois) {
        identifiants.insert(Lire(c).IdentifiantCours);
        EXPECT_EQ(Lire(c).Etat, APoser);
        EXPECT_EQ(Lire(c).Place, Base->ParametresGrille->GetPlacesParCycle());
        EXPECT_EQ(Lire(c).NumeroCoursPere, c);
    }
    EXPECT_EQ(identifiants.size(), 3);
    for (uint32_t c : Creer(2, TypeGenrePeriode::SemaineAB, DomainePlein, 1, {}, 77))
        EXPECT_EQ(Lire(c).IdentifiantCours, 77u);
    // A week-A course is a fortnight course on the first week.
    const uint32_t a = Creer(1, TypeGenrePeriode::SemaineA, DomainePlein).first();
    EXPECT_EQ(Lire(a).Periode, TypeGenrePeriode::SemaineQ);
    EXPECT_TRUE(Lire(a).ChoixSemaine.Contient(S1));
    EXPECT_FALSE(Lire(a).ChoixSemaine.Contient(S2));
    // The resources go through the course facade, each course getting each of them.
    const uint32_t classes[] = {Base->CreerClasse(QStringLiteral("6A")),
                                Base->CreerClasse(QStringLiteral("6B"))};
    for (uint32_t c : Creer(2, TypeGenrePeriode::SemaineAB, DomainePlein, 1, classes))
        EXPECT_EQ(Base->XiRelationCoursRessource->RelationsDuCours(c).size(), 2);
}

TEST_F(TEssaiCoursDirect, DecouperDuree) {
    struct TCas {
        uint32_t Total, ParJour;
        TCardinalDynArray Attendu;
    };
    for (const TCas &c :
         {TCas{5, 2, {2, 2, 1}}, TCas{7, 3, {3, 3, 1}}, TCas{0, 2, {}}, TCas{4, 4, {4}}})
        EXPECT_EQ(TServiceCoursDirect::DecouperDuree(c.Total, c.ParJour), c.Attendu) << c.Total;
}

TEST_F(TEssaiCoursDirect, CreerFils) {
    const uint32_t pere = Creer(1, TypeGenrePeriode::SemaineAB, DomainePlein, 3).first();
    struct TCas {
        uint32_t Place, Duree;
        TypeGenrePeriode Periode;
        const char *Message;
    };
    const TCas refus[] = {
        {3, 0, TypeGenrePeriode::SemaineAB,
         "Création de cours fils commençant après la fin du père"},
        {1, 3, TypeGenrePeriode::SemaineAB, "Création de cours fils finissant après son père"},
        {0, 1, TypeGenrePeriode::SemaineQ, "Création de cours fils semaineQ dans père AB"},
    };
    const TInstantaneBase avant = Instantane();
    for (const TCas &c : refus) {
        try {
            Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, c.Periode, c.Place, c.Duree,
                               0, 0, 0, DomainePlein);
            ADD_FAILURE() << c.Message;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    const TypeDomaine moitie = Semaines(1, 20);
    const uint32_t fils = Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                             TypeGenrePeriode::SemaineAB, 1, 0, 0, 0, 0, moitie);
    EXPECT_EQ(Lire(fils).Duree, 2u);
    EXPECT_EQ(Lire(fils).Place, 1u);
    EXPECT_EQ(Lire(fils).Parente, CoursFils);
    EXPECT_EQ(Lire(fils).DomainePotentiel, moitie);
    EXPECT_EQ(Lire(pere).Parente, CoursPere);
    EXPECT_EQ(Lire(pere).ModeRepartitionReel, TypeModeRepartition::Personnalise);
    EXPECT_EQ(Base->XiRelationCours->CoursFilsDuPere(pere), TCardinalDynArray{fils});
    try {
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, fils, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Création de cours fils d'un cours déjà fils");
    }
}

TEST_F(TEssaiCoursDirect, SupprimerRapporteParPosition) {
    const uint32_t libre = Un();
    const uint32_t verrouille = Un();
    Ecrire(verrouille, [](TypeCours &C) { C.Etat = Impose; });
    const uint32_t liste[] = {999, verrouille, libre};
    const TypeRefusMultiple refus = Service->Supprimer(TypeDateEffet::MakeAnnuelAction, liste, {});
    EXPECT_EQ(refus, (TypeRefusMultiple{{CODE_REFUS_COURS_INEXISTANT, {0}},
                                        {CODE_REFUS_COURS_VERROUILLE, {1}}}));
    EXPECT_FALSE(Base->XiCours->Existe(libre));
    EXPECT_TRUE(Base->XiCours->Existe(verrouille));
    EXPECT_EQ(Verrou(), 0);

    // With cRaiseSiErreur nothing goes, and the refusal reaches a peer with its message.
    const uint32_t autre = Un();
    const TInstantaneBase avant = Instantane();
    TAllerRetourService pair(Liste, *Base, IServiceCoursDirect::IID);
    TypeOptionsSuppressionCours options;
    options.Inclure(cRaiseSiErreur);
    const uint32_t liste2[] = {autre, verrouille};
    try {
        pair.Client<IServiceCoursDirect>()->Supprimer(TypeDateEffet::MakeAnnuelAction, liste2,
                                                      options);
        ADD_FAILURE();
    } catch (const EEtapeRefusee &e) {
        EXPECT_EQ(e.Message(), "Suppression refusée pour un des cours, avec option cRaiseSiErreur "
                               "(équivalent OOT_AnnulerSiErreur)");
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Verrou(), 0);
}

// A course refused at its last step is left exactly as it was; the others go.
TEST_F(TEssaiCoursDirect, UnCoursRefuseEnCoursDeRouteResteIntact) {
    const uint32_t place = Un();
    Ecrire(place, [](TypeCours &C) {
        C.Etat = Pose;
        C.Place = 3;
    });
    TypeCahierDeTexte e = Base->XiCahierDeTexte->Defaut();
    e.NumeroCours = place;
    Base->XiCahierDeTexte->Creer(e);
    TypeMemoCours memo{0, QStringLiteral("note"), place, DomainePlein};
    Base->XiMemoCours->Creer(memo);
    const uint32_t autre = Un();
    // Detached and unplaced already, the course is refused when its memos are deleted.
    const TPtr<TFauxMemoCours> memos = ::Creer<TFauxMemoCours>(&Liste, Base.get());
    memos->Refuser = true;
    const TInstantaneBase avant = Instantane();
    const uint32_t seul[] = {place};
    EXPECT_EQ(Service->Supprimer(TypeDateEffet::MakeAnnuelAction, seul, {}),
              (TypeRefusMultiple{{CODE_REFUS_OPERATION_COMPOSANTE, {0}}}));
    EXPECT_EQ(Cdt->Appels.size(), 1);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    const uint32_t deux[] = {place, autre};
    EXPECT_EQ(Service->Supprimer(TypeDateEffet::MakeAnnuelAction, deux, {}),
              (TypeRefusMultiple{{CODE_REFUS_OPERATION_COMPOSANTE, {0}}}));
    EXPECT_EQ(Lire(place).Etat, Pose);
    EXPECT_EQ(Base->XiCahierDeTexte->NumerosDuCours(place).size(), 1);
    EXPECT_FALSE(Base->XiCours->Existe(autre));
}

TEST_F(TEssaiCoursDirect, UnPerePartAvecSesFils) {
    const uint32_t pere = Creer(1, TypeGenrePeriode::SemaineAB, DomainePlein, 3).first();
    const uint32_t f1 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
    const uint32_t f2 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 1, 1,
                           0, 0, 0, DomainePlein);
    Ecrire(f2, [](TypeCours &C) { C.Etat = Impose; });
    // A child that cannot be unplaced keeps its father.
    Ecrire(pere, [](TypeCours &C) {
        C.Etat = Pose;
        C.Place = 0;
    });
    Ecrire(f1, [](TypeCours &C) { C.Etat = Pose; });
    Facade->Refuses = {f1};
    const uint32_t liste[] = {pere};
    EXPECT_FALSE(Service->Supprimer(TypeDateEffet::MakeAnnuelAction, liste, {}).isEmpty());
    EXPECT_TRUE(Base->XiCours->Existe(pere));
    EXPECT_TRUE(Base->XiCours->Existe(f1));
    Facade->Refuses.clear();
    EXPECT_TRUE(Service->Supprimer(TypeDateEffet::MakeAnnuelAction, liste, {}).isEmpty());
    for (uint32_t c : {pere, f1, f2}) EXPECT_FALSE(Base->XiCours->Existe(c)) << c;
    EXPECT_EQ(Base->XiRelationCours->NombreArticles(), 0);
}

TEST_F(TEssaiCoursDirect, LeVerrouDeCompactage) {
    const uint32_t c1 = Un(Semaines(1, 10), 50);
    const uint32_t c2 = Un(Semaines(11, 20), 50);
    const uint32_t liste[] = {c1};
    Service->VerrouillerCompactage(+1, {});
    Service->VerrouillerCompactage(0, liste);
    EXPECT_TRUE(Base->XiCours->Existe(c2));
    Service->VerrouillerCompactage(-1, {});
    EXPECT_EQ(Verrou(), 0);
    EXPECT_TRUE(Base->XiCours->Existe(c2));
    Service->VerrouillerCompactage(0, liste);
    EXPECT_FALSE(Base->XiCours->Existe(c2));
    EXPECT_EQ(Lire(c1).DomainePotentiel, Semaines(1, 20));
    EXPECT_EQ(Substituts->Appels, QStringList{QStringLiteral("lies")});
    // Never below 0.
    Service->VerrouillerCompactage(-1, {});
    EXPECT_EQ(Verrou(), 0);
    // A rolled-back transaction gives the counter back.
    {
        const TPtr<ITransactionBase> t = Base->DebuterTransaction(false);
        Service->VerrouillerCompactage(+1, {});
        Service->VerrouillerCompactage(+1, {});
        EXPECT_EQ(Verrou(), 2);
        t->Rollback();
    }
    EXPECT_EQ(Verrou(), 0);
}

TEST_F(TEssaiCoursDirect, QuiSeCompacteEtQuiNon) {
    // Overlapping weeks: never.
    const uint32_t a1 = Un(Semaines(1, 10), 60);
    const uint32_t a2 = Un(Semaines(10, 20), 60);
    // One failed, one waiting: joined, the waiting target takes the other's state.
    const uint32_t b1 = Un(Semaines(1, 10), 61);
    const uint32_t b2 = Un(Semaines(11, 20), 61);
    Ecrire(b2, [](TypeCours &C) { C.Etat = EnEchec; });
    // Relations whose merged weeks make the year become the full domain.
    const TypeDomaine annee = Base->RequetesDomaines->DomaineAnnee();
    const TypeDomaine premiere = Semaines(1, 10) * annee;
    const TypeDomaine reste = annee - premiere;
    const uint32_t c1 = Un(premiere, 62);
    const uint32_t c2 = Un(reste, 62);
    const uint32_t classe = Base->CreerClasse(QStringLiteral("5A"));
    for (const auto &[cours, domaine] : {std::pair{c1, premiere}, std::pair{c2, reste}}) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = cours;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        r.DomaineRelation = domaine;
        Base->XiRelationCoursRessource->Creer(r);
    }
    const uint32_t tous[] = {0};
    Service->VerrouillerCompactage(0, tous);
    EXPECT_TRUE(Base->XiCours->Existe(a1));
    EXPECT_TRUE(Base->XiCours->Existe(a2));
    EXPECT_NE(Base->XiCours->Existe(b1), Base->XiCours->Existe(b2));
    const uint32_t b = Base->XiCours->Existe(b1) ? b1 : b2;
    EXPECT_EQ(Lire(b).Etat, EnEchec);
    EXPECT_NE(Base->XiCours->Existe(c1), Base->XiCours->Existe(c2));
    const uint32_t c = Base->XiCours->Existe(c1) ? c1 : c2;
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCours(c);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relations[0]).DomaineRelation,
              DomainePlein);
    EXPECT_EQ(Lire(c).DomainePotentiel, DomainePlein);
    // Forced: the two kept apart by their identifiers are joined all the same.
    const uint32_t d1 = Un(Semaines(1, 5));
    const uint32_t d2 = Un(Semaines(6, 9));
    EXPECT_TRUE(Service->ForcerCompactageCours(d1, d2));
    EXPECT_FALSE(Base->XiCours->Existe(d2));
    EXPECT_FALSE(Service->ForcerCompactageCours(a1, a2));
}

TEST_F(TEssaiCoursDirect, SeuleLOperationExterieureEstRetenue) {
    bool primaire = true;
    Service->NotifierDebutOperation(opcCreation, {}, primaire);
    EXPECT_FALSE(primaire); // no tracker on the base
    const TPtr<TGestionDerniereOperationCours> suivi = ::Creer<TGestionDerniereOperationCours>();
    Base->EnregistrerObjet(TGestionDerniereOperationCours::ClassType(), suivi.get(), false);
    bool premier = false, second = true;
    Service->NotifierDebutOperation(opcCreation, {GIA_Professeur, 4}, premier);
    Service->NotifierDebutOperation(opcDuree, {}, second);
    EXPECT_TRUE(premier);
    EXPECT_FALSE(second);
    Service->NotifierFinOperation(opcDuree, second);
    EXPECT_EQ(suivi->Operation, opcCreation);
    EXPECT_EQ(suivi->Modifiant, (TypeIndividuAuteur{GIA_Professeur, 4}));
    Service->NotifierFinOperation(opcCreation, premier);
    EXPECT_EQ(suivi->Operation, opcNulle);
    Base->DeEnregistrerObjet(TGestionDerniereOperationCours::ClassType(), false);
}

TEST_F(TEssaiCoursDirect, LAppel) {
    const uint32_t c = Un();
    Service->AjouterAppel(c, Semaines(2, 3), Semaines(3, 3));
    Service->ModifierCycleDansDomaineAppel(c, 2, true);
    Service->ModifierCycleDansDomaineAppel(c, 3, false);
    Service->ModifierCycleDansDomaineAppel(c, 9, true); // not called: nothing
    EXPECT_EQ(Lire(c).DomaineAppel, Semaines(2, 3));
    EXPECT_EQ(Lire(c).DomaineAppelSaisieProprietaire, Semaines(2, 2));
}

// A calendar of one-week periods, weeks ADe to AA closed.
uint32_t CalendrierHebdomadaire(TBaseEcoleEssai &ABase, uint32_t ADe, uint32_t AA) {
    const uint32_t calendrier =
        ABase.XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Hebdo"), Hebdomadaire, 1});
    for (uint32_t s = 1; s <= 62; ++s) {
        TypePeriodeCalendrier p = ABase.XiPeriodeCalendrier->Defaut();
        p.OrigineCreation = OCPC_Utilisateur;
        p.Libelle = QStringLiteral("S%1").arg(s);
        p.DomainePeriode.Valeur = uint64_t(1) << s;
        p.EstCloturee = s >= ADe && s <= AA;
        TypeRelationAlternancePeriodeCalendrierCalendrier r =
            ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
        r.NumeroPeriodeCalendrier = ABase.XiPeriodeCalendrier->Creer(p);
        r.NumeroCalendrier = calendrier;
        ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
    }
    return calendrier;
}

TEST_F(TEssaiCoursDirect, FractionnerEvitLesSemainesCloturees) {
    const uint32_t calendrier = CalendrierHebdomadaire(*Base, 20, 25);
    const uint32_t c = Un();
    Ecrire(c, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    auto *service = dynamic_cast<TServiceCoursDirect *>(Service.get());
    ASSERT_TRUE(service);
    uint32_t cree = 7;
    const TInstantaneBase avant = Instantane();
    EXPECT_TRUE(service->Fractionner(c, DomainePlein, cModeManuel, false, false, cree).EstVide());
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    EXPECT_TRUE(
        service->Fractionner(c, Semaines(15, 30), cModeManuel, false, false, cree).EstVide());
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(Lire(c).DomainePotentiel, Semaines(15, 19) + Semaines(26, 30));
    EXPECT_EQ(Lire(cree).DomainePotentiel, DomainePlein - Lire(c).DomainePotentiel);
    EXPECT_EQ(Lire(cree).IdentifiantCours, Lire(c).IdentifiantCours);
    // Weeks that are no whole periods of the calendar are refused.
    const uint32_t annuel =
        Base->XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Annuel"), Semestriel, 2});
    TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
    p.OrigineCreation = OCPC_Utilisateur;
    p.Libelle = QStringLiteral("Année");
    p.DomainePeriode = Semaines(1, 40);
    TypeRelationAlternancePeriodeCalendrierCalendrier r =
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
    r.NumeroPeriodeCalendrier = Base->XiPeriodeCalendrier->Creer(p);
    r.NumeroCalendrier = annuel;
    Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
    const uint32_t autre = Un();
    Ecrire(autre, [&](TypeCours &C) { C.NumeroCalendrier = annuel; });
    try {
        service->Fractionner(autre, Semaines(3, 5), cModeManuel, false, false, cree);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Le domaine de fractionnement est incomplet.");
    }
    // Several at once: a course that does not exist gives 0 and the others go on.
    const uint32_t liste[] = {999, c};
    const TCardinalDynArray crees =
        Service->FractionnerPlusieursCours(liste, Semaines(15, 17), false);
    ASSERT_EQ(crees.size(), 2);
    EXPECT_EQ(crees[0], 0u);
    EXPECT_NE(crees[1], 0u);
    EXPECT_EQ(Lire(c).DomainePotentiel, Semaines(15, 17));
}

TEST_F(TEssaiCoursDirect, SupprimerSurDomaineGardeLeReste) {
    const uint32_t calendrier = CalendrierHebdomadaire(*Base, 63, 63);
    const uint32_t c = Un(Semaines(1, 30));
    Ecrire(c, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    const uint32_t liste[] = {c};
    EXPECT_TRUE(
        Service->SupprimerSurDomaine(TypeDateEffet::MakeAnnuelAction, liste, Semaines(10, 62))
            .isEmpty());
    EXPECT_FALSE(Base->XiCours->Existe(c));
    const TCardinalDynArray restes = Base->XiCours->CoursNormaux();
    ASSERT_EQ(restes.size(), 1);
    EXPECT_EQ(Lire(restes[0]).DomainePotentiel, Semaines(1, 9));
}

TEST_F(TEssaiCoursDirect, CoursFilsEnSimples) {
    const uint32_t pere = Creer(1, TypeGenrePeriode::SemaineAB, DomainePlein, 4).first();
    const uint32_t f0 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
    const uint32_t f2 = Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                           TypeGenrePeriode::SemaineA, 2, 1, 0, 0, 0, DomainePlein);
    Ecrire(pere, [](TypeCours &C) {
        C.Etat = Pose;
        C.Place = 10;
    });
    const uint32_t simple = Un();
    const uint32_t liste[] = {simple, pere};
    TCardinalDynArray finaux;
    EXPECT_EQ(Service->CoursFilsEnSimples(liste, finaux),
              (TypeRefusMultiple{{CODE_REFUS_COURS_NON_PERE, {0}}}));
    EXPECT_EQ(finaux, (TCardinalDynArray{f0, f2}));
    EXPECT_FALSE(Base->XiCours->Existe(pere));
    EXPECT_EQ(Lire(f0).Place, 10u);
    EXPECT_EQ(Lire(f2).Place, 12u);
    for (uint32_t f : finaux) {
        EXPECT_EQ(Lire(f).Parente, CoursSimple);
        EXPECT_EQ(Lire(f).NumeroCoursPere, f);
    }
    EXPECT_EQ(Base->XiRelationCours->NombreArticles(), 0);
}

TEST_F(TEssaiCoursDirect, LesPlacesEnAttenteSArretentAuBoutDuJour) {
    const uint32_t parJour = Base->ParametresGrille->GetPlacesParJour();
    ASSERT_GE(parJour, 4u);
    const uint32_t classe = Base->CreerClasse(QStringLiteral("4A"));
    const auto enAttente = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlace,
                               uint32_t ADuree, TypeEtatCours AEtat) {
        const uint32_t c = Creer(1, TypeGenrePeriode::SemaineAB, DomainePlein, ADuree).first();
        Ecrire(c, [&](TypeCours &C) {
            C.PlaceMiseEnAttente = APlace;
            C.Etat = AEtat;
        });
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = c;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        Base->XiRelationCoursRessource->Creer(r);
    };
    // Past the day's end: only the day's last two places.
    enAttente(TypeGenreRessource::Classe, classe, parJour * 3 + parJour - 2, 4, APoser);
    enAttente(TypeGenreRessource::Classe, classe, 1, 1, EnEchec);
    // A placed course is no course on hold.
    enAttente(TypeGenreRessource::Classe, classe, 1, 1, Pose);
    TypeEnsemblesRessources ressources;
    InitialiserEnsemblesParGenreRessource(ressources);
    ressources[TypeGenreRessource::Classe].Add(classe);
    QList<int32_t> attendu(qsizetype(parJour), 0);
    attendu[1] = 1;
    attendu[parJour - 2] = 1;
    attendu[parJour - 1] = 1;
    EXPECT_EQ(OccupationsMisesEnAttenteParPlace(*Base, DomainePlein, ressources), attendu);
}

// --- changes of a property over a domain ---

TEST_F(TEssaiCoursDirect, ModifierSiteFractionneHorsDuDomaine) {
    TypeSite s = Base->XiSite->Defaut();
    s.Nom = QStringLiteral("Annexe");
    const uint32_t site = Base->XiSite->Creer(s);
    const uint32_t c = Un(Semaines(1, 30));
    const uint32_t calendrier = CalendrierHebdomadaire(*Base, 60, 61);
    Ecrire(c, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    const uint32_t un[] = {c};
    EXPECT_TRUE(Service->ModifierSite(TypeDateEffet::MakeAnnuelAction, un, Semaines(1, 10), site)
                    .isEmpty());
    const TCardinalDynArray tous = Base->XiCours->CoursNormaux();
    ASSERT_EQ(tous.size(), 2);
    for (uint32_t n : tous) {
        const TypeCours r = Lire(n);
        if (n == c) {
            EXPECT_EQ(r.DomainePotentiel, Semaines(1, 10));
            EXPECT_EQ(r.NumeroSite, site);
        } else {
            EXPECT_EQ(r.DomainePotentiel, Semaines(11, 30));
            EXPECT_EQ(r.NumeroSite, 0u);
        }
    }
    // Over the whole domain: no split.
    const uint32_t d = Un(Semaines(1, 30));
    Ecrire(d, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    const uint32_t seul[] = {d};
    EXPECT_TRUE(
        Service->ModifierSite(TypeDateEffet::MakeAnnuelAction, seul, DomainePlein, site).isEmpty());
    EXPECT_EQ(Lire(d).DomainePotentiel, Semaines(1, 30));
    EXPECT_EQ(Lire(d).NumeroSite, site);
    EXPECT_EQ(Base->XiCours->CoursNormaux().size(), 3);
}

TEST_F(TEssaiCoursDirect, ModifierSurDomaineRefusEtRetourArriere) {
    const TCardinalDynArray cinq = Creer(5, TypeGenrePeriode::SemaineAB, DomainePlein);
    // The third course is a child without a father, which the course writes refuse.
    Ecrire(cinq[2], [](TypeCours &c) {
        c.Parente = CoursFils;
        c.NumeroCoursPere = 0;
    });
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Service->ModifierSite(TypeDateEffet::MakeAnnuelAction, cinq, DomainePlein, 0),
                 EExceptionSerialisable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // References checked before any change.
    const uint32_t deux[] = {cinq[0], cinq[1]};
    EXPECT_THROW(Service->ModifierPonderation(deux, DomainePlein, 0, false),
                 EExceptionArticleInexistant);
    EXPECT_THROW(Service->ModifierModalite(deux, DomainePlein, 0), EExceptionArticleInexistant);
    EXPECT_THROW(Service->ModifierSite(TypeDateEffet::MakeAnnuelAction, deux, DomainePlein, 999),
                 EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // A missing course is refused at its position, the others change.
    const uint32_t avecAbsent[] = {cinq[0], 9999};
    const TypeRefusMultiple refus = Service->ModifierAvecInterClasse(
        TypeDateEffet::MakeAnnuelAction, avecAbsent, DomainePlein, !Lire(cinq[0]).AvecInterClasse);
    ASSERT_EQ(refus.size(), 1);
    EXPECT_EQ(refus.first().CodeRefus, CODE_REFUS_COURS_INEXISTANT);
    EXPECT_EQ(refus.first().IndicesRefuses, TCardinalDynArray{1});
    EXPECT_NE(Lire(cinq[0]).AvecInterClasse, Lire(cinq[1]).AvecInterClasse);
}

TEST_F(TEssaiCoursDirect, ModifierVerrouAlternanceEtChoixSemaine) {
    const uint32_t place = Un();
    const uint32_t nonPlace = Un();
    Ecrire(place, [](TypeCours &c) {
        c.Etat = Pose;
        c.Place = 2;
        c.VerrouSouple = true;
    });
    const uint32_t deux[] = {place, nonPlace};
    EXPECT_TRUE(
        Service->ModifierVerrouSurDomaine(deux, DomainePlein, VerrouilleMemePlace).isEmpty());
    EXPECT_EQ(Lire(place).Etat, Impose);
    EXPECT_FALSE(Lire(place).VerrouSouple);
    EXPECT_EQ(Lire(nonPlace).Etat, APoser);
    EXPECT_TRUE(Service->ModifierVerrouSurDomaine(deux, DomainePlein, NonVerrouille).isEmpty());
    EXPECT_EQ(Lire(place).Etat, Pose);

    // 0: the alternation computed from the course's weeks.
    const uint32_t q = Creer(1, TypeGenrePeriode::SemaineQ, DomainePlein).first();
    const uint32_t unQ[] = {q};
    EXPECT_TRUE(Service->ModifierAlternance(unQ, DomainePlein, 0, false).isEmpty());
    EXPECT_EQ(Lire(q).NumeroAlternance, Base->RequetesAlternance->NumeroAlternanceDuCours(Lire(q)));
    EXPECT_NE(Lire(q).NumeroAlternance, 0u);

    TypeChoixSemaine s1;
    s1.Inclure(S1);
    EXPECT_TRUE(Service->ModifierChoixSemaine(unQ, s1, DomainePlein).isEmpty());
    EXPECT_EQ(Lire(q).ChoixSemaine, s1);
}

TEST_F(TEssaiCoursDirect, UnPerePorteLeChangementASesFils) {
    TypePonderation p = Base->XiPonderation->Defaut();
    p.Numerateur = 2;
    p.Denominateur = 1;
    const uint32_t ponderation = Base->XiPonderation->Creer(p);
    const uint32_t pere = Un();
    Ecrire(pere, [](TypeCours &c) { c.Duree = 2; });
    const uint32_t f1 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
    const uint32_t f2 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 1, 1,
                           0, 0, 0, DomainePlein);
    const uint32_t un[] = {pere};
    EXPECT_TRUE(Service->ModifierPonderation(un, DomainePlein, ponderation, false).isEmpty());
    for (uint32_t n : {pere, f1, f2}) EXPECT_EQ(Lire(n).NumeroPonderation, ponderation) << n;

    // The export status: the last child to differ takes its father and brothers along.
    const TypeStatutExportationSTSWEB autre =
        TypeStatutExportationSTSWEB(uint8_t(Lire(f1).StatutExportationSTSWEB) == 0 ? 1 : 0);
    const uint32_t premier[] = {f1};
    EXPECT_TRUE(Service->ModifierStatutExportationSTS(premier, autre, DomainePlein).isEmpty());
    EXPECT_NE(Lire(pere).StatutExportationSTSWEB, autre);
    const uint32_t dernier[] = {f2};
    EXPECT_TRUE(Service->ModifierStatutExportationSTS(dernier, autre, DomainePlein).isEmpty());
    for (uint32_t n : {pere, f1, f2}) EXPECT_EQ(Lire(n).StatutExportationSTSWEB, autre) << n;
}

TEST_F(TEssaiCoursDirect, CoEnseignementRefuseSansProfesseurs) {
    const uint32_t c = Un(Semaines(1, 30));
    const uint32_t calendrier = CalendrierHebdomadaire(*Base, 60, 61);
    Ecrire(c, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    const uint32_t un[] = {c};
    const TInstantaneBase avant = Instantane();
    const TypeRefusMultiple refus =
        Service->ModifierCoEnseignement(TypeDateEffet::MakeAnnuelAction, un, DomainePlein, true);
    ASSERT_EQ(refus.size(), 1);
    EXPECT_EQ(refus.first().CodeRefus, CODE_REFUS_CONDITIONS_SPECIFIQUES);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // Over part of its weeks the course is split all the same.
    EXPECT_FALSE(
        Service->ModifierCoEnseignement(TypeDateEffet::MakeAnnuelAction, un, Semaines(1, 10), true)
            .isEmpty());
    EXPECT_EQ(Lire(c).DomainePotentiel, Semaines(1, 10));
    EXPECT_FALSE(Lire(c).CoEnseignement);
}

// The father's relation with a teacher follows the weighting of the child that holds him.
TEST_F(TEssaiCoursDirect, LaPonderationDuFilsRemonteALaRelationDuPere) {
    const uint32_t prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
    const auto ponderation = [&](double ANumerateur) {
        TypePonderation p = Base->XiPonderation->Defaut();
        p.Numerateur = ANumerateur;
        p.Denominateur = 1;
        return Base->XiPonderation->Creer(p);
    };
    const uint32_t p2 = ponderation(2), p3 = ponderation(3);
    const uint32_t pere = Un();
    Ecrire(pere, [](TypeCours &c) { c.Duree = 2; });
    const uint32_t fils =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
    const auto relation = [&](uint32_t ACours) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = prof;
        r.DomaineRelation = DomainePlein;
        return Base->XiRelationCoursRessource->Creer(r);
    };
    relation(fils);
    const uint32_t duPere = relation(pere);
    const uint32_t un[] = {fils};
    EXPECT_TRUE(Service->ModifierPonderation(un, DomainePlein, p2, false).isEmpty());
    EXPECT_EQ(Lire(fils).NumeroPonderation, p2);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(duPere).NumeroPonderation, p2);
    // The father's own weighting: the relation holds none of its own.
    Ecrire(pere, [&](TypeCours &c) { c.NumeroPonderation = p3; });
    EXPECT_TRUE(Service->ModifierPonderation(un, DomainePlein, p3, false).isEmpty());
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(duPere).NumeroPonderation, 0u);
}

} // namespace
