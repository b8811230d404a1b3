/*
 * Checks that deleting a pupil status or an origin clears it wherever a pupil names it, and that a
 * refused call leaves the base as it was. The real status and origin services run beside fake
 * pupil services, all registered in one proxy list on a fresh test base. The fakes log their calls
 * in a shared journal and can be told to fail at a named step. The tests act through the two
 * services, then read the rows back from the base's tables.
 */
#include "services/nomenclatures/NomenclaturesEssai.h"
#include "services/nomenclatures/ServiceProvenance.h"
#include "services/nomenclatures/ServiceStatutEleve.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"
#include "school/PaysDistributionEssai.h"
#include "school/classes/Eleve.h"
#include "school/eleves/EleveGEP.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Pupil A holds the status and the origin as current, B the status as previous, imported
// pupil G both; pupil C and imported pupil H hold the others, which must stay.
struct ServiceStatutEleveEtProvenance : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TJournalEleves Journal;
    TPtr<IServiceStatutEleve> Statuts;
    TPtr<IServiceProvenance> Provenances;
    uint32_t Statut = 0, AutreStatut = 0, Provenance = 0, AutreProvenance = 0;
    uint32_t A = 0, B = 0, C = 0, G = 0, H = 0;

    // The statuses and origins are created before the pupils, whose rows store the numbers that
    // Creer hands back in its last argument. Both fakes write to the same Journal, so it shows the
    // order of calls across current and imported pupils.
    ServiceStatutEleveEtProvenance() {
        Base->SetListeProxies(&Liste);
        ::Creer<TFauxServiceEleve>(&Liste, Base.get())->Journal = &Journal;
        ::Creer<TFauxServiceEleveGEP>(&Liste, Base.get())->Journal = &Journal;
        ::Creer<TServiceStatutEleve>(&Liste, Base.get());
        ::Creer<TServiceProvenance>(&Liste, Base.get());
        Statuts = Liste.GetService<IServiceStatutEleve>();
        Provenances = Liste.GetService<IServiceProvenance>();
        Statuts->Creer(u"Scolaire"_s, Statut);
        Statuts->Creer(u"Apprenti"_s, AutreStatut);
        Provenances->Creer(u"Collège public"_s, Provenance);
        Provenances->Creer(u"Collège privé"_s, AutreProvenance);
        A = Eleve(u"Alain"_s, Statut, 0, Provenance);
        B = Eleve(u"Berthe"_s, AutreStatut, Statut, 0);
        C = Eleve(u"Claire"_s, AutreStatut, AutreStatut, AutreProvenance);
        G = EleveGEP(u"Gilles"_s, Statut, Provenance);
        H = EleveGEP(u"Hélène"_s, AutreStatut, AutreProvenance);
    }
    // The service pointers go first, then the services in the list, then the base's link to the
    // list. Liste is declared after Base and so dies before it: without the last line the base
    // would still point to a destroyed list.
    ~ServiceStatutEleveEtProvenance() override {
        Statuts.reset();
        Provenances.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Eleve(const QString &ANom, uint32_t AActif, uint32_t APrecedent,
                   uint32_t AProvenance) {
        const uint32_t n = Base->CreerEleve(ANom);
        TypeEleve e = Base->XiEleve->GetExistant(n);
        e.ScolariteActive.NumeroStatutEleve = AActif;
        e.ScolaritePrecedente.NumeroStatutEleve = APrecedent;
        e.NumeroProvenance = AProvenance;
        Base->XiEleve->Modifier(n, e);
        return n;
    }
    uint32_t EleveGEP(const QString &ANom, uint32_t AStatut, uint32_t AProvenance) {
        TypeEleveGEP e;
        Base->XiEleveGEP->ValeursParDefautDe(e);
        e.Nom = ANom;
        e.InfoAnneeEnCours.NumeroStatutEleve = AStatut;
        e.NumeroProvenance = AProvenance;
        return Base->XiEleveGEP->Creer(e);
    }
    // Every status and origin the pupils name, with both lists' rows.
    QList<uint32_t> Etat() const {
        // Three numbers for each of A, B and C, two for each of G and H, then the status rows and
        // the origin rows. Before any deletion that is 9 + 4 + 2 + 2 = 17 entries; 16 once a
        // status is gone, 15 once an origin is gone too.
        QList<uint32_t> e;
        for (const uint32_t n : {A, B, C}) {
            const TypeEleve l = Base->XiEleve->GetExistant(n);
            e << l.ScolariteActive.NumeroStatutEleve << l.ScolaritePrecedente.NumeroStatutEleve
              << l.NumeroProvenance;
        }
        for (const uint32_t n : {G, H}) {
            const TypeEleveGEP l = Base->XiEleveGEP->GetExistant(n);
            e << l.InfoAnneeEnCours.NumeroStatutEleve << l.NumeroProvenance;
        }
        e << Base->XiStatutEleve->TousLesNumeros() << Base->XiProvenance->TousLesNumeros();
        return e;
    }
};

} // namespace

TEST_F(ServiceStatutEleveEtProvenance, SupprimerEfface) {
    struct Cas {
        const char *Liste;
        std::function<void()> Supprimer;
        QStringList Appels;
        QList<uint32_t> Attendu; // Etat() once the row is gone
    };
    // Each deletion is refused at its last step first, then done.
    const Cas cas[] = {
        {"statuts",
         [&] { Statuts->Supprimer(Statut); },
         {u"actif"_s, u"précédent"_s, u"importé"_s},
         {0, 0, Provenance, AutreStatut, 0, 0, AutreStatut, AutreStatut, AutreProvenance, 0,
          Provenance, AutreStatut, AutreProvenance, AutreStatut, Provenance, AutreProvenance}},
        {"provenances",
         [&] { Provenances->Supprimer(Provenance); },
         {u"provenance"_s, u"importé"_s},
         {0, 0, 0, AutreStatut, 0, 0, AutreStatut, AutreStatut, AutreProvenance, 0, 0, AutreStatut,
          AutreProvenance, AutreStatut, AutreProvenance}},
    };
    // The cases share one base and build on each other: the second expects the status references
    // already at 0 from the first, so their order matters.
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Liste);
        const QList<uint32_t> avant = Etat();
        Journal.Appels.clear();
        // The imported pupils come last in both call lists. When this step fails the steps for the
        // current pupils have already run, so equality with avant shows that they were undone.
        Journal.Echec = u"importé"_s;
        EXPECT_THROW(c.Supprimer(), Exception);
        EXPECT_EQ(Etat(), avant);
        Journal.Appels.clear();
        Journal.Echec.clear();
        c.Supprimer();
        EXPECT_EQ(Journal.Appels, c.Appels);
        EXPECT_EQ(Etat(), c.Attendu);
    }
    // A second deletion finds no row, and 0, the mark of an empty reference, is not a row either.
    EXPECT_THROW(Statuts->Supprimer(Statut), EExceptionArticleInexistant);
    EXPECT_THROW(Provenances->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServiceStatutEleveEtProvenance, StatutsProtegesEnItalie) {
    const QString protege = TXiStatutEleve::LibellesStatutsPredefinis()[0];
    uint32_t n = 0;
    // The row is created before the country changes. Its protection depends on its predefined
    // label and on the country at the time of the call: the same row accepts a change once the
    // base is set to FRANCE.
    Statuts->Creer(protege, n);
    DefinirPaysDistribution(*Base, ITALIE);
    for (const auto &appel : std::initializer_list<std::function<void()>>{
             [&] { Statuts->ModifierLibelleCourt(n, u"X"_s); },
             [&] { Statuts->ModifierCodeSconet(n, u"1"_s); }, [&] { Statuts->Supprimer(n); }}) {
        // Caught by hand so that the message can be compared; ADD_FAILURE is reached only if the
        // call was accepted.
        try {
            appel();
            ADD_FAILURE();
        } catch (const EResultat &e) {
            EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut"_s);
        }
    }
    EXPECT_TRUE(Journal.Appels.isEmpty());
    EXPECT_TRUE(Base->XiStatutEleve->GetExistant(n).LibelleCourt.isEmpty());
    // Another status, and the same one elsewhere, take the change.
    Statuts->ModifierLibelleCourt(Statut, u"SCO"_s);
    DefinirPaysDistribution(*Base, FRANCE);
    Statuts->ModifierLibelleCourt(n, u"X"_s);
    EXPECT_EQ(Base->XiStatutEleve->GetExistant(n).LibelleCourt, u"X"_s);
    EXPECT_EQ(Base->XiStatutEleve->GetExistant(Statut).LibelleCourt, u"SCO"_s);
}

// One transaction around the array under OOT_AnnulerSiErreur only.
TEST_F(ServiceStatutEleveEtProvenance, SupprimerTableauSelonOption) {
    const uint32_t absente = AutreProvenance + 100;
    // Provenance stands before the missing number in the array, yet its row and pupil A's
    // reference to it must both still be there: one bad element undoes the whole call.
    EXPECT_THROW(Provenances->SupprimerTableau(std::array{Provenance, absente, AutreProvenance},
                                               OOT_AnnulerSiErreur),
                 EResultat);
    EXPECT_TRUE(Base->XiProvenance->Existe(Provenance));
    EXPECT_EQ(Base->XiEleve->GetExistant(A).NumeroProvenance, Provenance);

    // Here each element stands alone: the two statuses go, which makes 2 successes, and the
    // missing number between them is the one failure. The ASSERT below stops the test before a
    // null result could be used.
    const TPtr<IResultat> r = Statuts->SupprimerTableau(
        std::array{Statut, Statut + 100, AutreStatut}, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{Statut + 100});
    EXPECT_TRUE(Base->XiStatutEleve->TousLesNumeros().isEmpty());
}
