#include "services/substituts/EssaiCreationSubstitut.h"
#include "services/support/InstantaneBase.h"

#include "services/socle/RefusServices.h"
#include "services/substituts/DecoupageAutourAbsence.h"

#include "calc/analyse/CoursVolatils.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/parametres/ParametresConfiguration.h"
#include "school/professeurs/PrecisionDroit.h"

#include "data/transactions/CompteurVerrouillage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CreationSubstitut : TEssaiCreationSubstitut {};

// A slot of places 4 to 7 cut by zones: nothing for a zone beside it or holding it whole;
// otherwise what lies before and after the zone.
TEST(DecoupageAutourAbsence, Parties) {
    const struct {
        uint32_t Zone, Duree;
        bool Coupe;
        TypeDecoupageAutourAbsence Attendu;
    } cas[] = {
        {0, 4, false, {}},          {8, 2, false, {}},          {4, 4, false, {}},
        {2, 10, false, {}},         {4, 0, false, {}},          {2, 3, true, {0, 0, 5, 3}},
        {6, 5, true, {4, 2, 0, 0}}, {5, 2, true, {4, 1, 7, 1}},
    };
    for (const auto &c : cas) {
        TypeDecoupageAutourAbsence d{9, 9, 9, 9};
        EXPECT_EQ(DecouperAutourAbsence(4, 4, c.Zone, c.Duree, d), c.Coupe) << c.Zone;
        EXPECT_EQ(d.PlaceAvant, c.Attendu.PlaceAvant) << c.Zone;
        EXPECT_EQ(d.DureeAvant, c.Attendu.DureeAvant) << c.Zone;
        EXPECT_EQ(d.PlaceApres, c.Attendu.PlaceApres) << c.Zone;
        EXPECT_EQ(d.DureeApres, c.Attendu.DureeApres) << c.Zone;
    }
}

// Each refusal in the order of the tests, before anything is made.
TEST_F(CreationSubstitut, LesArgumentsRefuses) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Semaines(1, 10));
    const uint32_t substitut = Placer(EnseignementRemplacement, 3, Cycles({4}));
    const uint32_t pere = Pere(1, Semaines(1, 10));
    const TypeDomaine quatre = Cycles({4});
    const struct {
        const char *Cas;
        uint32_t Cours;
        TypeDomaine Annule, Substitue;
        uint32_t Place, Duree;
        TypeRoleSubstitut Role;
        TypeDomaine Reannulation;
        const char *Message;
    } cas[] = {
        {"duree 0",
         normal,
         quatre,
         quatre,
         1,
         0,
         cRolePourSubstitut,
         {},
         "Erreur Substituts : Création de substitut impossible"},
        {"hors grille",
         normal,
         quatre,
         quatre,
         PlacesParCycle(),
         1,
         cRolePourSubstitut,
         {},
         "Erreur Substituts : Création de substitut impossible"},
        {"sans semaines",
         normal,
         quatre,
         {},
         1,
         1,
         cRolePourSubstitut,
         {},
         "Erreur Substituts : Création de substitut impossible"},
        {"pere",
         pere,
         quatre,
         quatre,
         1,
         1,
         cRolePourSubstitut,
         {},
         "Erreur Substituts : Création de substitut impossible"},
        {"au-dela",
         normal,
         Semaines(9, 11),
         Semaines(9, 11),
         1,
         1,
         cRolePourSubstitut,
         {},
         "Erreur Substituts : substitué sur domaine dépassant le domaine normal"},
        {"historique de substitut",
         substitut,
         quatre,
         quatre,
         1,
         1,
         cRolePourHistorique,
         {},
         "Erreur Substituts : on ne peut historiser que les cours normaux"},
        {"reannulation", normal, quatre, quatre, 1, 1, cRolePourSubstitut, quatre,
         "Réannulation immédiate : réservée aux créations de cours historiques"},
    };
    const auto avant = TInstantaneBase::Prendre(*Base);
    for (const auto &c : cas) {
        try {
            Service->CreerSubstitutPlace(c.Cours, c.Annule, c.Substitue, c.Place, c.Duree,
                                         cForcerCyclesSaufVerrouilles, c.Reannulation, c.Role,
                                         false);
            ADD_FAILURE() << c.Cas;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message)) << c.Cas;
        }
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

// A substitute of a normal course on week 4 at another place: the model's teacher over its
// weeks, a link over the cancelled weeks, the course of the same teacher in its way cancelled
// to make room there. Without cancelled weeks the course is exceptional: no resource, no link;
// asked to leave out what is in its way without forcing, such a course is refused.
TEST_F(CreationSubstitut, SubstitutEtCoursExceptionnel) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t genant = Placer(EnseignementNormal, 2, Toutes);
    const TypeDomaine quatre = Cycles({4});
    const TCardinalDynArray avant = CoursReels();
    const uint32_t s = Service->CreerSubstitutPlace(
        normal, quatre, quatre, 2, 1, cForcerCyclesSaufVerrouilles, {}, cRolePourSubstitut, false);
    ASSERT_EQ(s, Nouveau(avant));
    const TypeCours &c = Base->XiCours->GetExistant(s);
    EXPECT_EQ(c.StatutCours, EnseignementRemplacement);
    EXPECT_EQ(c.Place, 2u);
    EXPECT_EQ(c.DomaineCours, quatre);
    EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_EQ(Base->XiRelationCoursSubstitut->DomaineDeSubstitution(normal, s), quatre);
    EXPECT_EQ(AnnuleePour(genant), quatre);

    const TCardinalDynArray avant2 = CoursReels();
    const uint32_t e = Service->CreerSubstitutPlace(
        normal, {}, Cycles({7}), 5, 1, cForcerCyclesSaufVerrouilles, {}, cRolePourSubstitut, false);
    EXPECT_EQ(e, Nouveau(avant2));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(e), Cycles({7}));
    EXPECT_TRUE(Base->XiRelationCoursRessource->RelationsDuCours(e).isEmpty());
    EXPECT_TRUE(Base->XiRelationCoursSubstitut->RelationsDuCoursSubstitut(e).isEmpty());

    const auto instantane = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(Service->CreerSubstitutPlace(normal, {}, Cycles({8}), 5, 1, cForcerNon, {},
                                              cRolePourSubstitut, true),
                 EErreurPoseSubstitutSansRessource);
    EXPECT_EQ(TInstantaneBase::Difference(instantane, TInstantaneBase::Prendre(*Base)), QString());
}

// A history course takes the call weeks of the normal course and its co-teaching flag only on
// the weeks it stands for: two teachers together on weeks 1 to 3, one alone afterwards.
TEST_F(CreationSubstitut, HistoriqueSurSesSemaines) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    Lier(normal, G::Professeur, Prof(QStringLiteral("Durand")), Semaines(1, 3));
    TypeCours n = Base->XiCours->GetExistant(normal);
    n.CoEnseignement = true;
    n.DomaineAppel = Semaines(1, 6);
    n.DomaineAppelSaisieProprietaire = Semaines(2, 20);
    Base->XiCours->Modifier(normal, n);
    const struct {
        TypeDomaine Semaines;
        bool CoEnseignement;
    } cas[] = {{Cycles({2}), true}, {Cycles({5}), false}};
    uint32_t place = 2;
    for (const auto &c : cas) {
        const uint32_t h = Service->CreerSubstitutPlace(normal, c.Semaines, c.Semaines, place++, 1,
                                                        cForcerCyclesSaufVerrouilles, {},
                                                        cRolePourHistorique, false);
        const TypeCours &r = Base->XiCours->GetExistant(h);
        EXPECT_EQ(r.StatutCours, EnseignementHistorique);
        EXPECT_EQ(r.DomaineAppel, Semaines(1, 6) * c.Semaines);
        EXPECT_EQ(r.DomaineAppelSaisieProprietaire, Semaines(2, 20) * c.Semaines);
        EXPECT_EQ(r.CoEnseignement, c.CoEnseignement) << c.Semaines.Valeur;
    }
}

// A study hall without teachers keeps its teachers when the model has neither class nor class
// part: it becomes an ordinary study hall; with a class, the teachers are left out.
TEST_F(CreationSubstitut, PermanenceSansProfs) {
    const uint32_t sansClasse = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t avecClasse =
        Placer(EnseignementNormal, 1, Toutes, Prof(QStringLiteral("Durand")));
    const uint32_t classe = Classe(QStringLiteral("3A"));
    Lier(avecClasse, G::Classe, classe);
    const TypeDomaine quatre = Cycles({4});
    TypeCardinalDomaineDynArray resultat, echecs;
    const TPtr<IResultat> r =
        Service->MettreEnPermanenceSeances({TypeCardinalDomaine::Create(sansClasse, quatre),
                                            TypeCardinalDomaine::Create(avecClasse, quatre)},
                                           resultat, echecs, OOT_AnnulerSiErreur);
    EXPECT_FALSE(r);
    ASSERT_EQ(resultat.size(), 2);
    EXPECT_TRUE(echecs.isEmpty());
    for (const auto &s : resultat) {
        const TypeCours &c = Base->XiCours->GetExistant(s.Numero);
        EXPECT_TRUE(c.EstPermanence);
        EXPECT_EQ(c.NumeroMatiere, Matieres->Permanence);
    }
    EXPECT_EQ(Ressources(resultat[0].Numero, G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_TRUE(Ressources(resultat[1].Numero, G::Professeur).isEmpty());
    EXPECT_EQ(Ressources(resultat[1].Numero, G::Classe), TCardinalDynArray{classe});
}

// The hole cut in a substitute of three places: around a zone over its start only the part
// after is made; around a zone in its middle both; a zone that holds it whole or misses it
// changes nothing. The course loses the zone's weeks, and is at its place again otherwise.
TEST_F(CreationSubstitut, TrouerCours) {
    const struct {
        uint32_t Zone, Duree;
        bool Avant, Apres;
    } cas[] = {{0, 2, false, true}, {2, 1, true, true}, {0, 6, false, false}, {5, 1, false, false}};
    uint32_t semaine = 2;
    for (const auto &c : cas) {
        // Each case on weeks of its own, out of the way of the parts made before.
        semaine += 2;
        const TypeDomaine semaines = Cycles({semaine, semaine + 1});
        const uint32_t s = CreerCours(*Base, semaines, [&](TypeCours &r) {
            r.StatutCours = EnseignementRemplacement;
            r.Place = 1;
            r.Duree = 3;
            r.DomaineCours = semaines;
            r.Periode = TypeGenrePeriode::SemaineAB;
            r.Etat = Pose;
        });
        Lier(s, G::Professeur, Professeur);
        uint32_t avant = 0, apres = 0;
        Service->TrouerCours(s,
                             TypePlaceEtDuree::Create(c.Zone, c.Duree, TypeGenrePeriode::SemaineAB,
                                                      Cycles({semaine})),
                             avant, apres);
        EXPECT_EQ(avant != 0, c.Avant) << c.Zone;
        EXPECT_EQ(apres != 0, c.Apres) << c.Zone;
        if (avant) {
            EXPECT_EQ(Base->XiCours->GetPlace(avant), 1u);
            EXPECT_EQ(Base->XiCours->GetExistant(avant).Duree, c.Zone - 1);
        }
        if (apres) {
            EXPECT_EQ(Base->XiCours->GetPlace(apres), c.Zone + c.Duree);
            EXPECT_EQ(Base->XiCours->GetExistant(apres).Duree, 4 - c.Zone - c.Duree);
            EXPECT_EQ(Base->XiCours->GetDomaineCours(apres), Cycles({semaine}));
        }
        const TypeCours &reste = Base->XiCours->GetExistant(s);
        EXPECT_EQ(reste.Place, 1u);
        EXPECT_EQ(reste.Etat, Pose);
        EXPECT_EQ(reste.DomaineCours, c.Avant || c.Apres ? Cycles({semaine + 1}) : semaines);
    }
}

// Two identical substitutes of one normal course on weeks 3 and 5 end as one course on both
// weeks with one link over them; nothing happens while the compaction lock is held, nor for
// a substitute that differs.
TEST_F(CreationSubstitut, CompacterSubstitut) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const auto substitut = [&](uint32_t ACycle, uint32_t AProf) {
        const uint32_t s = Placer(EnseignementRemplacement, 2, Cycles({ACycle}), AProf);
        SubstituerCours(*Base, normal, s, Cycles({ACycle}));
        return s;
    };
    const uint32_t trois = substitut(3, Professeur);
    const uint32_t cinq = substitut(5, Professeur);
    const uint32_t autre = substitut(7, Prof(QStringLiteral("Durand")));
    AnnulerCours(*Base, cinq, cacManuelle, Cycles({5}));

    TGestionCompteurVerrouillage &compactage = Base->CompteursVerrouillages->FPourCompactageCours;
    compactage.IncCompteur(1);
    Service->CompacterSubstitut(trois);
    compactage.IncCompteur(-1);
    EXPECT_TRUE(Base->XiCours->Existe(cinq));

    Service->CompacterSubstitut(trois);
    EXPECT_FALSE(Base->XiCours->Existe(cinq));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(trois), Cycles({3, 5}));
    const TCardinalDynArray liens =
        Base->XiRelationCoursSubstitut->RelationsDuCoursSubstitut(trois);
    ASSERT_EQ(liens.size(), 1);
    EXPECT_EQ(Base->XiRelationCoursSubstitut->GetDomaine(liens[0]), Cycles({3, 5}));
    EXPECT_TRUE(Base->XiCours->Existe(autre));
    // What hung on the absorbed course is the kept one's now.
    const TCardinalDynArray annulations = Base->XiAnnulationCours->AnnulationsDuCours(trois);
    ASSERT_EQ(annulations.size(), 1);
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(annulations[0]).GenreCauseAnnulation,
              cacManuelle);
    EXPECT_EQ(Annule(annulations[0]), Cycles({5}));
    EXPECT_EQ(Compteur().Compteur(), 0);
    EXPECT_EQ(compactage.Compteur(), 0);
}

// Every course of a kind compacted: the pairs of identical unlinked substitutes merge, the
// others stay.
TEST_F(CreationSubstitut, CompacterTousSubstituts) {
    const uint32_t durand = Prof(QStringLiteral("Durand"));
    const uint32_t a3 = Placer(EnseignementRemplacement, 2, Cycles({3}));
    const uint32_t b3 = Placer(EnseignementRemplacement, 4, Cycles({3}), durand);
    const uint32_t a6 = Placer(EnseignementRemplacement, 2, Cycles({6}));
    const uint32_t b6 = Placer(EnseignementRemplacement, 4, Cycles({6}));
    Service->CompacterTousSubstituts(false);
    EXPECT_EQ(Base->XiCours->GetDomaineCours(a3), Cycles({3, 6}));
    EXPECT_FALSE(Base->XiCours->Existe(a6));
    EXPECT_TRUE(Base->XiCours->Existe(b3));
    EXPECT_TRUE(Base->XiCours->Existe(b6));
}

// A temporary course whose creation fails after room was made for it: the answer is 0 and
// the base is as it was, the cancellation of the course in the way included.
TEST_F(CreationSubstitut, PoserSubstitutTmpSansCreation) {
    const uint32_t genant = Placer(EnseignementNormal, 2, Toutes);
    const uint32_t tmp = Api->CreerSubstitutTmp(genant, Cycles({4}), Cycles({4}), 1);
    // A subject that does not exist, written past the table's checks: the course made from
    // it is refused.
    TypeCours t = Base->XiCours->GetExistant(tmp);
    t.NumeroMatiere = 999999;
    Base->XiCours->EcrireArticle(tmp, &t);
    uint32_t reference = 0;
    const auto avant = TInstantaneBase::Prendre(*Base);
    EXPECT_EQ(
        Service->PoserSubstitutTmp(tmp, reference, {}, 2, false, cForcerCyclesSaufVerrouilles, {}),
        0u);
    EXPECT_FALSE(Api->Annulations.isEmpty());
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_EQ(Compteur().Compteur(), 0);
}

// Posing a temporary course: the refusals in their order; posed, the course takes the
// temporary course's relations and rights precisions and is linked to the normal course the
// reference stands for.
TEST_F(CreationSubstitut, PoserSubstitutTmp) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t tmp = Api->CreerSubstitutTmp(normal, Cycles({4}), Cycles({4}), 1);
    const uint32_t vide = Api->CreerSubstitutTmp(0, {}, Cycles({4}), 1);
    // A locked week outside the courses' weeks, so that only the tests meant to meet it do.
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles({40}));
    const uint32_t verrouille = Api->CreerSubstitutTmp(normal, Cycles({40}), Cycles({40}), 1);
    const struct {
        uint32_t Cours, Reference;
        TypeDomaine Remplace;
        uint32_t Place;
        const char *Message;
    } cas[] = {
        {tmp, normal, Cycles({40}), 2, "Le domaine de remplacement est verrouillé, il faut forcer"},
        {verrouille, 0, {}, 2, "Un substitut ne peut être placé sur un cycle verrouillé"},
        {tmp, 0, {}, PlacesParCycle(), "Placement substitut sur place invalide"},
        {normal, 0, {}, 2, "Seul un substitut ou historique tmp peut être placé ainsi"},
        {vide, 0, {}, 2, "Le cours a des cycles sans ressource"},
        {tmp, normal, Semaines(30, 40), 2,
         "On ne peut substituer un cours normal en dehors de son domaine cours"},
    };
    for (const auto &c : cas) {
        uint32_t reference = c.Reference;
        try {
            Service->PoserSubstitutTmp(c.Cours, reference, c.Remplace, c.Place, false, cForcerNon,
                                       {});
            ADD_FAILURE() << c.Message;
        } catch (const EExceptionSerialisable &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }

    TypePrecisionDroit p = Base->XiPrecisionDroit->Defaut();
    p.Genre = GPD_SuppressionCours;
    p.Pour = TypePrecisionDroitPour{GPDP_Professeur, Professeur};
    p.Sur = TypePrecisionDroitSur{GPDS_Cours, tmp};
    Base->XiPrecisionDroit->CreerArticle(&p);
    uint32_t reference = normal;
    const uint32_t s =
        Service->PoserSubstitutTmp(tmp, reference, Cycles({4}), 2, false, cForcerNon, {});
    ASSERT_NE(s, 0u);
    EXPECT_EQ(reference, normal);
    EXPECT_EQ(Base->XiCours->GetPlace(s), 2u);
    EXPECT_EQ(Base->XiCours->GetDomaineCours(s), Cycles({4}));
    EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_EQ(Base->XiPrecisionDroit->PrecisionsDuCours(s).size(), 1);
    EXPECT_EQ(Base->XiRelationCoursSubstitut->DomaineDeSubstitution(normal, s), Cycles({4}));
    EXPECT_FALSE(Base->XiCours->GetExistant(s).VerrouSouple);

    // Posed for a soft-locked substitute, the course takes its soft lock and the link of the
    // normal course it stands for.
    TypeCours souple = Base->XiCours->GetExistant(s);
    souple.VerrouSouple = true;
    Base->XiCours->Modifier(s, souple);
    const uint32_t autre = Api->CreerSubstitutTmp(normal, Cycles({4}), Cycles({4}), 1);
    uint32_t pourSouple = s;
    const uint32_t s2 =
        Service->PoserSubstitutTmp(autre, pourSouple, Cycles({4}), 2, false, cForcerNon, {});
    ASSERT_NE(s2, 0u);
    EXPECT_EQ(pourSouple, s);
    EXPECT_TRUE(Base->XiCours->GetExistant(s2).VerrouSouple);
    EXPECT_EQ(Base->XiRelationCoursSubstitut->DomaineDeSubstitution(normal, s2), Cycles({4}));
}

TypeModelePrecisionDroitsTmp ModelePrecision(TypeGenrePrecisionDroitPour APour, uint32_t ANumero) {
    return {GPD_SuppressionCours, APour, ANumero};
}

// A template: refused before anything is made when it is not a substitute or history course,
// when a substitute asks for an immediate re-cancellation, or when a resource has no weeks;
// posed with its teacher and rights precision; in every case no temporary course is left.
TEST_F(CreationSubstitut, PoserModeleSubstitutTmp) {
    TypeModeleSubstitutTmp modele{};
    modele.StatutCours = EnseignementRemplacement;
    modele.Duree = 1;
    modele.Domaine = Cycles({4});
    modele.NumeroMatiere = Matiere(QStringLiteral("MATH"));
    TypeCours defaut;
    Base->XiCours->ValeursParDefautDe(defaut);
    modele.NumeroPonderation = defaut.NumeroPonderation;
    TypeRecModelesRCRTmp ressources;
    ressources.ModelesProfesseur = {Professeur};
    ressources.DomainesRelationProf = {Cycles({4})};
    TypeRecModelePrecisionsDroitsTmp precisions;
    precisions.ModelesProfesseur = {ModelePrecision(GPDP_Professeur, Professeur)};
    const TypeRecModelesRCRTmp sansDomaines = [&] {
        TypeRecModelesRCRTmp r = ressources;
        r.DomainesRelationProf.clear();
        return r;
    }();
    const auto avec = [&](TypeStatutCours AStatut) {
        TypeModeleSubstitutTmp m = modele;
        m.StatutCours = AStatut;
        return m;
    };
    const struct {
        TypeModeleSubstitutTmp Modele;
        const TypeRecModelesRCRTmp *Ressources;
        TypeDomaine Reannulation;
        uint32_t Place;
        const char *Message;
    } cas[] = {
        {avec(EnseignementNormal),
         &ressources,
         {},
         2,
         "Seul un substitut ou historique tmp peut être placé ainsi"},
        {modele, &ressources, Cycles({4}), 2,
         "Réannulation immédiate : réservée aux cours historiques"},
        {modele,
         &sansDomaines,
         {},
         2,
         "Modèle de substitut : une ressource n'a pas de domaine de relation"},
        {modele, &ressources, {}, PlacesParCycle(), "Placement substitut sur place invalide"},
    };
    const int32_t cours = Base->XiCours->NombreArticles();
    for (const auto &c : cas) {
        uint32_t reference = 0;
        try {
            Service->PoserModeleSubstitutTmp(c.Modele, *c.Ressources, precisions, reference,
                                             c.Place, {}, false, cForcerNon, c.Reannulation);
            ADD_FAILURE() << c.Message;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        EXPECT_EQ(Base->XiCours->NombreArticles(), cours) << c.Message;
        EXPECT_EQ(Base->XiPrecisionDroit->NombreArticles(), 0) << c.Message;
    }

    uint32_t reference = 0;
    const uint32_t s = Service->PoserModeleSubstitutTmp(modele, ressources, precisions, reference,
                                                        3, {}, false, cForcerNon, {});
    ASSERT_NE(s, 0u);
    EXPECT_EQ(Base->XiCours->NombreArticles(), cours + 1);
    for (const uint32_t c : Base->XiCours->TousLesNumeros())
        EXPECT_FALSE(EstCoursTemporaire(*Base, c)) << c;
    EXPECT_EQ(Base->XiCours->GetPlace(s), 3u);
    EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{Professeur});
    const TCardinalDynArray droits = Base->XiPrecisionDroit->PrecisionsDuCours(s);
    ASSERT_EQ(droits.size(), 1);
    EXPECT_EQ(Base->XiPrecisionDroit->GetExistant(droits[0]).Pour.NumeroPour, Professeur);
    EXPECT_EQ(Base->XiPrecisionDroit->NombreArticles(), 1);

    // A history template may ask for an immediate re-cancellation.
    TypeModeleSubstitutTmp historique = avec(EnseignementHistorique);
    historique.Domaine = Cycles({6});
    TypeRecModelesRCRTmp sienne = ressources;
    sienne.DomainesRelationProf = {Cycles({6})};
    reference = 0;
    EXPECT_NE(Service->PoserModeleSubstitutTmp(historique, sienne, {}, reference, 4, {}, false,
                                               cForcerNon, Cycles({6})),
              0u);
    EXPECT_EQ(Base->XiCours->NombreArticles(), cours + 2);
}

// The relations of the source over the starting weeks are copied onto the target over its
// weeks, but for the resources left out by genre; a relation off those weeks is not copied.
TEST_F(CreationSubstitut, TransfererRelationsSaufLesRessourcesExclues) {
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(*Base);
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t deuxieme = Prof(QStringLiteral("Durand"));
    const uint32_t horsSemaines = Prof(QStringLiteral("Petit"));
    const uint32_t salle = Salle(QStringLiteral("S1"));
    Lier(normal, G::Professeur, deuxieme);
    Lier(normal, G::Professeur, horsSemaines, Semaines(1, 2));
    Lier(normal, G::Salle, salle);
    const uint32_t cible = Api->CreerSubstitutTmp(0, {}, Cycles({4}), 1);
    TypeEnsemblesRessources sauf;
    sauf[G::Professeur].Add(deuxieme);
    api->TransfererRelationsCoursRessourceSauf(normal, cible, Cycles({4}), Cycles({5}), sauf, true);
    EXPECT_EQ(Ressources(cible, G::Professeur), TCardinalDynArray{Professeur});
    EXPECT_EQ(Ressources(cible, G::Salle), TCardinalDynArray{salle});
    for (const uint32_t r : Base->XiRelationCoursRessource->RelationsDuCours(cible))
        EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(r).DomaineRelation, Cycles({5}));
    Api->LibererSubstitutTmp(cible);
}

} // namespace
