/*
 * Drives the service that inserts, deletes and marks the days of the school cycle, checking both
 * the positions it renumbers and the half-board calls it passes on. The class, teacher and staff
 * services are fakes that write down each such call and change nothing in the base. The fixture
 * registers them in the same list as the real day service and fills the cycle directly in its
 * table. The tests then compare positions, recorded calls and whole snapshots of the base.
 */
#include "services/calendrier/ServiceJourDeCycle.h"
#include "services/contrats/ServiceDemiPensionPersonnel.h"
#include "services/contrats/ServiceDemiPensionProfesseur.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/support/FauxServiceClasse.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/professeurs/Professeur.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/Resultat.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// One call of a resource service: the resources, the positions, added or removed.
struct TAppel {
    std::vector<uint32_t> Ressources;
    std::vector<int32_t> Jours;
    bool Ajout;
    // Compares the two lists element by element, order included, so a whole sequence of calls can
    // be checked with one EXPECT_EQ.
    friend bool operator==(const TAppel &, const TAppel &) = default;
};
using TAppels = std::vector<TAppel>;

template <class I> class TFauxDemiPension : public TServiceDizudo, public I {
    TAV_INTERFACES(TFauxDemiPension, TServiceDizudo, I)
    TAV_CLASSE(TFauxDemiPension, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    TAppels Appels;
    TPtr<IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
        std::span<const uint32_t> ARessources, std::span<const int32_t> AJours, bool AAjout,
        TypeOptionOperationTableau) override {
        // The spans only borrow the caller's memory, so their contents are copied; the tests read
        // them after the call has returned.
        Appels.push_back(
            {{ARessources.begin(), ARessources.end()}, {AJours.begin(), AJours.end()}, AAjout});
        return nullptr;
    }
    void ModifierRemplacantPotentiel(uint32_t, bool) {}

protected:
    void DefinirProxies() override { this->AjouterProxy(::Creer<TProxyServiceLocal>(I::IID)); }
};
// The class service with its half-board days only.
class TFauxClasses : public TFauxServiceClasse {
public:
    using TFauxServiceClasse::TFauxServiceClasse;
    TAppels Appels;
    // Takes its days as a TIntegerDynArray where the template above takes a span, so it needs its
    // own override, but it records the same TAppel.
    TPtr<IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
        std::span<const uint32_t> ARessources, const TIntegerDynArray &AJours, bool AAjout,
        TypeOptionOperationTableau) override {
        Appels.push_back(
            {{ARessources.begin(), ARessources.end()}, {AJours.begin(), AJours.end()}, AAjout});
        return nullptr;
    }
};
using TFauxPersonnels = TFauxDemiPension<IServiceDemiPensionPersonnel>;
class TFauxProfesseurs : public TFauxDemiPension<IServiceDemiPensionProfesseur> {
public:
    using TFauxDemiPension::TFauxDemiPension;
    void ModifierRemplacantPotentiel(uint32_t, bool) override {}
};

struct TEssaiJourDeCycle : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceJourDeCycle> Service;
    TPtr<TFauxClasses> Classes;
    TPtr<TFauxProfesseurs> Professeurs;
    uint32_t Classe = 0, Prof = 0;

    TEssaiJourDeCycle() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceJourDeCycle>(&Liste, Base.get());
        Classes = ::Creer<TFauxClasses>(&Liste, Base.get());
        Professeurs = ::Creer<TFauxProfesseurs>(&Liste, Base.get());
        ::Creer<TFauxPersonnels>(&Liste, Base.get());
        Service = Liste.GetService<IServiceJourDeCycle>();
        Classe = Base->CreerClasse(QStringLiteral("6A"));
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Anne")));
        // Comes last and writes to the table without going through the service, so that each test
        // starts from five consecutive days and empty call records.
        Jours({0, 1, 2, 3, 4});
    }
    // The fixture's references to the services go before the list is emptied, and Base drops its
    // pointer to Liste, which is destroyed before it.
    ~TEssaiJourDeCycle() override {
        Service.reset();
        Classes.reset();
        Professeurs.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // The days of those positions, made directly; their numbers by position.
    std::map<int32_t, uint32_t> Numeros;
    // Replaces the whole cycle. Positions may leave gaps, as in {0, 1, 2, 4}, and an empty list
    // leaves no day at all. Each new day is marked for half-board, and Numeros is cleared first so
    // that it holds no number of a deleted row.
    void Jours(std::initializer_list<int32_t> APositions) {
        TXiJourDeCycle &jours = *Base->XiJourDeCycle;
        for (const uint32_t n : jours.TousLesNumeros()) jours.Supprimer({n});
        Numeros.clear();
        for (const int32_t p : APositions) {
            TypeJourDeCycle j = jours.Defaut();
            j.Indice = p;
            j.ConcerneParDemiPension = true;
            Numeros[p] = jours.Creer(j);
        }
    }
    int32_t Position(uint32_t ANumero) const {
        return Base->XiJourDeCycle->GetExistant(ANumero).Indice;
    }
    // Every resource of that kind but the standard one, in number order.
    std::vector<uint32_t> Reelles(TXiClientServeur_ &ATable, uint32_t AStandard) const {
        std::vector<uint32_t> r;
        for (const uint32_t n : ATable.TousLesNumeros())
            if (n != AStandard) r.push_back(n);
        // Recorded calls compare their resources in order, so the expected numbers have to be in a
        // fixed order too.
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(TEssaiJourDeCycle, CreerAuMilieuRenumeroteEtDonneLeJourAuxRessources) {
    uint32_t n = 0;
    // Inserting at 2 moves the old days 2, 3 and 4 to 3, 4 and 5, while 0 and 1 stay. Row numbers
    // do not change, so Numeros still finds each old day by its former position.
    Service->Creer(2, true, {}, false, n);
    EXPECT_EQ(Position(n), 2);
    const std::map<int32_t, int32_t> attendu{{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}};
    for (const auto &[avant, apres] : attendu) EXPECT_EQ(Position(Numeros[avant]), apres) << avant;
    const std::vector<uint32_t> classes =
        Reelles(*Base->XiClasse, Base->XiClasse->NumeroClasseVide());
    ASSERT_FALSE(classes.empty());
    // One call carries all the real classes together, with the position of the new day; the
    // standard class is left out.
    EXPECT_EQ(Classes->Appels, (TAppels{{classes, {2}, true}}));
    const std::vector<uint32_t> profs =
        Reelles(*Base->XiProfesseur, Base->XiProfesseur->NumeroProfesseurVide());
    EXPECT_EQ(Professeurs->Appels, (TAppels{{profs, {2}, true}}));

    // A position beyond the cycle's days is not handed on.
    Classes->Appels.clear();
    Service->Creer(40, true, {}, false, n);
    // The row itself is kept at 40, with a gap after 5; what is dropped is the call to the
    // resources.
    EXPECT_EQ(Position(n), 40);
    EXPECT_TRUE(Classes->Appels.empty());

    // An empty table: no renumbering.
    Jours({});
    Service->Creer(0, false, {}, false, n);
    EXPECT_EQ(Position(n), 0);
}

TEST_F(TEssaiJourDeCycle, SupprimerRenumeroteJusquAuPremierTrou) {
    Jours({0, 1, 2, 4});
    // With day 1 gone, day 2 closes up to 1. Nothing stands at 3, so the renumbering stops there
    // and day 4 keeps its position.
    Service->Supprimer(Numeros[1]);
    EXPECT_EQ(Position(Numeros[2]), 1);
    EXPECT_EQ(Position(Numeros[4]), 4);
    ASSERT_EQ(Classes->Appels.size(), 1u);
    // The resources are given the position the deleted day held, not its row number.
    EXPECT_EQ(Classes->Appels[0].Jours, std::vector<int32_t>{1});
    EXPECT_FALSE(Classes->Appels[0].Ajout);
    // The row number died with the row. Another day now stands at position 1, and a deletion by
    // position would have taken that one instead of throwing.
    EXPECT_THROW(Service->Supprimer(Numeros[1]), EExceptionArticleInexistant);
}

TEST_F(TEssaiJourDeCycle, DemiPensionEtDemiJourneesLibres) {
    // Already concerned: nothing, the resources untouched.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    Service->ModifierJourConcerneDemiPensionEtMettreAJourRessources(3, true);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_TRUE(Classes->Appels.empty());
    // Unmarking takes the day from every resource.
    Service->ModifierJourConcerneDemiPensionEtMettreAJourRessources(3, false);
    EXPECT_FALSE(Base->XiJourDeCycle->ConcerneParDemiPension(3));
    ASSERT_EQ(Classes->Appels.size(), 1u);
    EXPECT_FALSE(Classes->Appels[0].Ajout);
    // Marking again: the resources without half-board rows hold no days, which are not the
    // school's: none follows.
    Classes->Appels.clear();
    Service->ModifierJourConcerneDemiPensionEtMettreAJourRessources(3, true);
    EXPECT_TRUE(Classes->Appels.empty());

    // One call frees both halves of the day, which the table holds apart, hence the two checks.
    Service->ModifierJourneeCompleteLibre(1, true);
    EXPECT_TRUE(Base->XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::Matin, 1));
    EXPECT_TRUE(Base->XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, 1));
    // Taken after the first call, so that it shows the second, asking for the same state, writes
    // nothing.
    const TInstantaneBase libre = TInstantaneBase::Prendre(*Base);
    Service->ModifierJourneeCompleteLibre(1, true);
    EXPECT_EQ(TInstantaneBase::Difference(libre, TInstantaneBase::Prendre(*Base)), QString());

    // A position without a day: refused, nothing written.
    EXPECT_THROW(Service->ModifierNomAffiche(9, QStringLiteral("X")), EResultat);
    // No day stands at position 7 in a cycle of 0 to 4. It is passed over without an error, unlike
    // the renaming at position 9 just above.
    Service->ModifierJourneesAIgnorerPourJourLibre(std::vector<int32_t>{0, 4, 7});
    EXPECT_TRUE(Base->XiJourDeCycle->IgnorePourJoursLibres(0));
    EXPECT_FALSE(Base->XiJourDeCycle->IgnorePourJoursLibres(1));
    EXPECT_TRUE(Base->XiJourDeCycle->IgnorePourJoursLibres(4));
}

} // namespace
