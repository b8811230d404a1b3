/*
 * Exercises room placement, room booking and the question of who is connected through the services
 * the registry installs on a base. The fixture links a host's proxy list to the base, activates
 * the host and then creates the services; its teardown undoes this. The two calculation tests
 * build their rows, open the calculation, select weeks 1 to 10 and open the course constraints
 * before they place anything. Results are read back from the tables, and the connected user comes
 * from an extension that a test adds to the base and removes again.
 */
#include "services/contrats/IndividuAuteurConnecte.h"
#include "services/cours/GestionDerniereOperationCours.h"
#include "services/registre/RegistreServicesVuz.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/analyse/SelectionDomaine.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contrats/SuitesPlacementCours.h"
#include "calc/salles/RechercheSallesLibres.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/etablissement/StructuresGEPEssai.h"
#include "school/parametres/ParametresGEP.h"
#include "school/parametres/ParametresGrille.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The users layer's answer: who is connected, and how often it was asked.
class TAuteurEssai : public TObjetInterfacable, public IIndividuAuteurConnecte {
    TAV_INTERFACES(TAuteurEssai, TObjetInterfacable, IIndividuAuteurConnecte)
public:
    TAuteurEssai() : TObjetInterfacable(true) {}
    int32_t Questions = 0;
    // Counts before answering, so a test can tell a user who was really asked for from one who was
    // merely available.
    TypeIndividuAuteur GetIndividuAuteur(TBaseViVur &) override {
        ++Questions;
        return {GIA_Professeur, 12};
    }
};

// A base served by the registry's services, nothing of the calculation's stand-ins.
struct TSuitesPlacementEssai : TEcoleCalculEssai {
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    void SetUp() override {
        SemainesAB(10);
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
    }
    // Undoes the setup from the end: the constraints, opened last, close first, the services go
    // while the host is still active, and the list is detached last. It also runs after the test
    // that opens no constraints.
    void TearDown() override {
        FermerContraintesCoursDeBase(*Base);
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
};

} // namespace

// The registry answers the calculation's questions: the connected user is the users layer's
// answer, nobody without one.
TEST_F(TSuitesPlacementEssai, AuteurConnecteParLeRegistre) {
    TPtr<IAuteurConnecteCours> auteur;
    // The registry's service is there even without a users layer; it then answers GIA_Utilisateur
    // with number 0.
    ASSERT_TRUE(Base->TryGetExtension(auteur) && auteur);
    EXPECT_EQ(AuteurConnecteCours(*Base), (TypeIndividuAuteur{GIA_Utilisateur, 0}));
    const TPtr<TAuteurEssai> connecte = Creer<TAuteurEssai>();
    // The cast picks the part of the object that implements the interface named by the IID, as the
    // class has two bases.
    Base->DictionnaireExtensions().AjouterExtension(
        IIndividuAuteurConnecte::IID,
        TPtr<IInterface>(static_cast<IIndividuAuteurConnecte *>(connecte.get())));
    // The same call now gives another answer: the users layer is looked up when the question is
    // asked, so it may be added after the services exist.
    EXPECT_EQ(AuteurConnecteCours(*Base), (TypeIndividuAuteur{GIA_Professeur, 12}));
    Base->DictionnaireExtensions().SupprimerExtension(IIndividuAuteurConnecte::IID);
}

// A course moved into a free room by the product's own services: the room joins it and its
// national links go, the service marked not processed.
TEST_F(TSuitesPlacementEssai, PlacementDansUneSalleEnleveLesLiensNationaux) {
    TStructuresGEPEssai gep{*Base};
    uint32_t cours = 0, salle = 0, service = 0;
    Construire([&] {
        salle = Salle(u"S"_s);
        cours = CoursPlace(1, 0, Semaines(1, 10));
        TypeServiceGEP s{};
        s.SetGenreGroupe(EstUnGroupeGEP);
        s.NumeroGroupe = gep.Groupe(u"LATIN"_s);
        s.NumeroMatiere = gep.Matiere(u"LATIN"_s);
        s.NumeroModalite = gep.Modalite(u"CG"_s);
        s.NumeroEtablissement = gep.Etablissement();
        // Starts as processed, so that the change to false can be seen at the end.
        s.Traite = true;
        service = Base->XiServiceGEP->Creer(s);
        // The link that the placement must remove. It starts from the table's default row, and
        // only its two ends are set here.
        TypeRelationCoursServiceGEP r = Base->XiRelationCoursServiceGEP->Defaut();
        r.NumeroCoursTav = cours;
        r.NumeroServiceGEP = service;
        Base->XiRelationCoursServiceGEP->Creer(r);
    });
    OuvrirCalcul();
    TSelectionDomaine::DeBase(*Base).SetPeriodes({Periode(Semaines(1, 10))});
    OuvrirContraintesCoursDeBase(*Base, nullptr);
    // The links are expected to go on a base where this flag is false, so the test stops here if
    // it is not.
    ASSERT_FALSE(Base->ParametresGEP->GetBaseCreeeAPartirDePROECO());

    TPlacementSalleAnnuelle p(*Base, TypeDateEffet::MakeAnnuelAction);
    p.DefinirCours(cours);
    ASSERT_EQ(p.StatutCours(), 0);
    const uint32_t salles[] = {salle};
    // Day 0, slot 4 is place 4 whatever the number of places in a day. The move is tried only once
    // the course's status is 0.
    EXPECT_TRUE(p.PlacerCours(salles, 0, 4, TypeGenrePeriode::SemaineAB));
    EXPECT_EQ(Base->XiCours->GetExistant(cours).Place, 4u);
    // The whole list is compared, so a second room on the course would fail as well as a missing
    // one.
    EXPECT_EQ(Base->XiRelationCoursRessource->RessourcesDuCours(cours, TypeGenreRessource::Salle,
                                                                DomainePlein, false, true),
              TCardinalDynArray{salle});
    EXPECT_TRUE(Base->XiRelationCoursServiceGEP->RelationsDeCours(cours).isEmpty());
    // The link row is gone, but the service row itself must still exist to be read here.
    EXPECT_FALSE(Base->XiServiceGEP->GetExistant(service).Traite);
}

// A booking by the product's own services books the room found free, inside a course
// operation whose author the registry asks of the users layer.
TEST_F(TSuitesPlacementEssai, ReservationAuNomDeLUtilisateurConnecte) {
    uint32_t salle = 0, matiere = 0;
    Construire([&] {
        salle = Salle(u"S"_s);
        matiere = Matiere(u"RES"_s);
    });
    OuvrirCalcul();
    TSelectionDomaine::DeBase(*Base).SetPeriodes({Periode(Semaines(1, 10))});
    OuvrirContraintesCoursDeBase(*Base, nullptr);
    const TPtr<TAuteurEssai> connecte = Creer<TAuteurEssai>();
    // Added once the calculation is open, so Questions counts what is asked from here on, which is
    // the search and the booking.
    Base->DictionnaireExtensions().AjouterExtension(
        IIndividuAuteurConnecte::IID,
        TPtr<IInterface>(static_cast<IIndividuAuteurConnecte *>(connecte.get())));
    const TPtr<TGestionDerniereOperationCours> suivi = ::Creer<TGestionDerniereOperationCours>();
    // Registered on the base under its class, so that the test can read the operation's state
    // after the booking has finished.
    Base->EnregistrerObjet(TGestionDerniereOperationCours::ClassType(), suivi.get(), false);

    const uint32_t ppj = Base->ParametresGrille->GetPlacesParJour();
    TReservationSalleAnnuelle r(*Base, TypeDateEffet::MakeAnnuelAction);
    // The criteria are set before Rechercher, and Liste then reads what that search found. An
    // empty list would mean that the room was not free, and the booking would prove nothing.
    r.SetDuree(2);
    r.SetGenrePeriode(TypeGenrePeriode::SemaineQ);
    r.SetDomaine(Semaines(1, 10));
    r.Rechercher();
    ASSERT_FALSE(r.Liste(0, ppj + 3).isEmpty()) << "found free first";
    const uint32_t salles[] = {salle};
    // Day and slot are separate here, where Liste took a single place: day 1, slot 3 is ppj + 3,
    // or 13 on a grid of ten places a day. The result is the new course's number, 0 when nothing
    // was booked.
    const uint32_t cours = r.Reserver(salles, matiere, 1, 3, TypeGenrePeriode::SemaineA);
    ASSERT_NE(cours, 0u);
    EXPECT_EQ(Base->XiRelationCoursRessource->RessourcesDuCours(cours, TypeGenreRessource::Salle,
                                                                DomainePlein, false, true),
              TCardinalDynArray{salle});
    EXPECT_EQ(Base->XiCours->GetExistant(cours).Place, ppj + 3);
    // Exactly one question for the whole booking, although it writes both a course and its room.
    EXPECT_EQ(connecte->Questions, 1) << "the operation's author is the connected user";
    EXPECT_EQ(suivi->Operation, opcNulle) << "the operation ended";

    // The tracker and the author are locals of this test, so the base must drop both before they
    // go out of scope.
    Base->DeEnregistrerObjet(TGestionDerniereOperationCours::ClassType(), false);
    Base->DictionnaireExtensions().SupprimerExtension(IIndividuAuteurConnecte::IID);
}
