/*
 * Checks the services of insurers and of reasons side by side, since deleting a row of either must
 * also clear its number on the pupils. Both real services and a fake pupil service share one list,
 * and Base is attached to that list for the life of the fixture. A deletion goes from the service
 * to the fake, whose Journal can be told to refuse a given call. Etat flattens pupils and tables
 * into one list of numbers, so a single comparison shows whether anything moved.
 */
#include "services/nomenclatures/NomenclaturesEssai.h"
#include "services/nomenclatures/ServiceMutuelle.h"
#include "services/nomenclatures/ServiceRaisonNonCotisationMutuelle.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Two insurers and two reasons; pupil A holds the first of each, pupil B the second ones.
struct ServiceMutuelleEtRaison : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TJournalEleves Journal;
    TPtr<IServiceMutuelle> Mutuelles;
    TPtr<IServiceRaisonNonCotisationMutuelle> Raisons;
    // A and B are pupil numbers; the other four are filled by the Creer calls of the constructor,
    // which must come before the pupils are made.
    uint32_t Mutuelle = 0, AutreMutuelle = 0, Raison = 0, AutreRaison = 0, A = 0, B = 0;

    ServiceMutuelleEtRaison() {
        Base->SetListeProxies(&Liste);
        ::Creer<TFauxServiceEleve>(&Liste, Base.get())->Journal = &Journal;
        ::Creer<TServiceMutuelle>(&Liste, Base.get());
        ::Creer<TServiceRaisonNonCotisationMutuelle>(&Liste, Base.get());
        Mutuelles = Liste.GetService<IServiceMutuelle>();
        Raisons = Liste.GetService<IServiceRaisonNonCotisationMutuelle>();
        Mutuelles->Creer(u"Mutuelle des parents"_s, Mutuelle);
        Mutuelles->Creer(u"Assurance scolaire"_s, AutreMutuelle);
        Raisons->Creer(u"Déjà couvert"_s, Raison);
        Raisons->Creer(u"Refus"_s, AutreRaison);
        A = Eleve(u"Alain"_s, Mutuelle, Raison);
        B = Eleve(u"Berthe"_s, AutreMutuelle, AutreRaison);
    }
    // The interfaces are released before the list is emptied. Liste is declared after Base and so
    // is destroyed before it; detaching it here keeps Base from holding a pointer to a dead list.
    ~ServiceMutuelleEtRaison() override {
        Mutuelles.reset();
        Raisons.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Eleve(const QString &ANom, uint32_t AMutuelle, uint32_t ARaison) {
        const uint32_t n = Base->CreerEleve(ANom);
        // The whole row is read, changed and written back, so the other fields set by CreerEleve
        // are kept.
        TypeEleve e = Base->XiEleve->GetExistant(n);
        e.NumeroMutuelle = AMutuelle;
        e.NumeroRaisonNonCotisationMutuelle = ARaison;
        Base->XiEleve->Modifier(n, e);
        return n;
    }
    // The order is fixed: insurer then reason of A, the same for B, then the numbers of all
    // insurers and of all reasons. The fixture starts with eight numbers, four from the pupils and
    // two from each table.
    QList<uint32_t> Etat() const {
        QList<uint32_t> e;
        for (const uint32_t n : {A, B}) {
            const TypeEleve l = Base->XiEleve->GetExistant(n);
            e << l.NumeroMutuelle << l.NumeroRaisonNonCotisationMutuelle;
        }
        return e << Base->XiMutuelle->TousLesNumeros()
                 << Base->XiRaisonNonCotisationMutuelle->TousLesNumeros();
    }
};

} // namespace

TEST_F(ServiceMutuelleEtRaison, CreerEtModifier) {
    EXPECT_EQ(Base->XiMutuelle->GetExistant(Mutuelle).Nom, u"Mutuelle des parents"_s);
    Mutuelles->ModifierNom(Mutuelle, u"Mutuelle des familles"_s);
    Raisons->ModifierLibelle(Raison, u"Couvert ailleurs"_s);
    EXPECT_EQ(Base->XiMutuelle->GetExistant(Mutuelle).Nom, u"Mutuelle des familles"_s);
    EXPECT_EQ(Base->XiRaisonNonCotisationMutuelle->GetExistant(Raison).Libelle,
              u"Couvert ailleurs"_s);
    // Number 0 is refused in the same way as a number beyond the existing rows.
    EXPECT_THROW(Mutuelles->ModifierNom(0, u"X"_s), EExceptionArticleInexistant);
    EXPECT_THROW(Raisons->ModifierLibelle(AutreRaison + 40, u"X"_s), EExceptionArticleInexistant);
}

TEST_F(ServiceMutuelleEtRaison, SupprimerEfface) {
    struct Cas {
        const char *Liste;
        std::function<void()> Supprimer;
        // Name of the pupil call that the journal must make fail for this case.
        QString Appel;
        QList<uint32_t> Attendu;
    };
    // The cases build on each other. Deleting the insurer leaves 0 for A and one insurer, hence
    // seven numbers; the reason is then deleted from that state, so its list begins with two zeros
    // and has six.
    const Cas cas[] = {
        {"mutuelles",
         [&] { Mutuelles->Supprimer(Mutuelle); },
         u"mutuelle"_s,
         {0, Raison, AutreMutuelle, AutreRaison, AutreMutuelle, Raison, AutreRaison}},
        {"raisons",
         [&] { Raisons->Supprimer(Raison); },
         u"raison"_s,
         {0, 0, AutreMutuelle, AutreRaison, AutreMutuelle, AutreRaison}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Liste);
        const QList<uint32_t> avant = Etat();
        // The same deletion is run twice: first with the pupil call refused, where nothing may
        // change, then with the refusal lifted.
        Journal.Echec = c.Appel;
        EXPECT_THROW(c.Supprimer(), Exception);
        EXPECT_EQ(Etat(), avant);
        Journal.Echec.clear();
        c.Supprimer();
        EXPECT_EQ(Etat(), c.Attendu);
    }
}

// One transaction around the array under OOT_AnnulerSiErreur only.
TEST_F(ServiceMutuelleEtRaison, SupprimerTableauSelonOption) {
    // Taken far above the last insurer so that no row has it; it serves as the missing number for
    // the reasons as well.
    const uint32_t absente = AutreMutuelle + 100;
    EXPECT_THROW(Mutuelles->SupprimerTableau(std::array{Mutuelle, absente}, OOT_AnnulerSiErreur),
                 EResultat);
    // Mutuelle comes before the missing number in the array, so its deletion had to be undone, and
    // the number on pupil A with it.
    EXPECT_TRUE(Base->XiMutuelle->Existe(Mutuelle));
    EXPECT_EQ(Base->XiEleve->GetExistant(A).NumeroMutuelle, Mutuelle);

    // The missing number sits between two good ones: the two successes show that the loop goes on
    // after a failure.
    const TPtr<IResultat> r =
        Raisons->SupprimerTableau(std::array{Raison, absente, AutreRaison}, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    // Stops the test here if the result has no array details, since the next lines dereference it.
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{absente});
    EXPECT_TRUE(Base->XiRaisonNonCotisationMutuelle->TousLesNumeros().isEmpty());
}
