/*
 * Runs batches of council and meeting poses through the real batch service and compares the course
 * rows they leave. The fixture puts that service and the real course service in one proxy list
 * with two fakes, so a pose travels from the batch to a fake, which writes its state and place on
 * the row. Councils are addressed by day and slot, meetings by a direct place. For refusals, a
 * snapshot taken just before the call must equal one taken after it, even when earlier poses of
 * the batch have already written.
 */
#include "services/cours/ServiceCoursLocal.h"
#include "services/placement/ServicePlacementParBatch.h"
#include "services/socle/RefusServices.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/RencontreDirectEssai.h"
#include "calc/conseils/BatchPosesConseils.h"
#include "calc/conseils/PlacementConseil.h"
#include "calc/contrats/ServiceRencontre.h"
#include "calc/contrats/ServicesCoursAnnexes.h"
#include "calc/resolution/BatchPosesRencontres.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The solvers' own batches, kept by the test (not freed with their last reference).
class TBatchConseilsEssai : public TBatchPosesConseils {
public:
    TBatchConseilsEssai() : TBatchPosesConseils(false) {}
};

class TBatchRencontresEssai : public TBatchPosesRencontres {
public:
    TBatchRencontresEssai() : TBatchPosesRencontres(false) {}
};

// Writes the state and the place it is given on the course row (the place in a field no
// rule reads), so that a rollback shows.
void Ecrire(TBaseViVur &ABase, uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace) {
    // The row is copied, changed and written back whole, so the fields other than these two keep
    // their values.
    TypeCours c = ABase.XiCours->GetExistant(ACours);
    c.Etat = AEtat;
    c.AnciennePlace = APlace;
    ABase.XiCours->Modifier(ACours, c);
}

class TFauxCoursConseil : public TFauxServiceCours, public IServiceCoursConseilDeClasse {
    TAV_INTERFACES(TFauxCoursConseil, TFauxServiceCours, IServiceCoursConseilDeClasse)
    TAV_CLASSE(TFauxCoursConseil, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // Logs the call, then leaves the row at APoser with place 0. A pose that must end as EnEchec
    // also comes through here, so that state has to be written after this call returns.
    void Depositionner(uint32_t ANumeroCours, bool) override {
        Appels.append(QStringLiteral("deposer %1").arg(ANumeroCours));
        Ecrire(*BaseViVur(), ANumeroCours, APoser, 0);
    }
    void Placer(uint32_t ANumeroCours, TypeEtatCours AEtat, uint32_t APlace, uint32_t,
                bool) override {
        Appels.append(QStringLiteral("placer %1 %2").arg(ANumeroCours).arg(APlace));
        Ecrire(*BaseViVur(), ANumeroCours, AEtat, APlace);
    }
    // Goes through Depositionner course by course, so an array call leaves the same log entries
    // and rows as single calls, in array order. The result is an empty pointer.
    TPtr<IResultat> DepositionnerTableau(std::span<const uint32_t> ATableauCours, bool,
                                         TypeOptionOperationTableau) override {
        for (uint32_t c : ATableauCours) Depositionner(c, false);
        return {};
    }

protected:
    // Publishes the object in the list under the council interface, the IID by which a caller
    // reaches this fake.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCoursConseilDeClasse::IID));
    }
};

// The meetings stand as course rows here; a listed one is refused.
class TFauxRencontres : public TFauxServiceCours, public TRencontreDirectEssai {
    TAV_INTERFACES(TFauxRencontres, TFauxServiceCours, IServiceRencontreDirect)
    TAV_CLASSE(TFauxRencontres, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // Course numbers to refuse; empty at first, so a test that does not fill it sees its poses
    // accepted.
    TCardinalDynArray Refusees;
    void Verrouiller(std::span<const uint32_t>) override {}
    void Deverrouiller(std::span<const uint32_t>) override {}
    void ModifierDurees(std::span<const uint32_t>, uint32_t, TCardinalDynArray &,
                        const TypeOptionsPoseRencontre &) override {}
    // A refusal returns before the row is written, so what must be undone afterwards comes from
    // the poses already accepted. The false return surfaces from the batch as
    // EPlacementRefuseRencontre.
    bool Placer(uint32_t ARencontre, TypeEtatCours AEtat, uint32_t APlace, uint32_t, bool,
                const TypeOptionsPoseRencontre &) override {
        if (Refusees.contains(ARencontre)) return false;
        Ecrire(*BaseViVur(), ARencontre, AEtat, APlace);
        return true;
    }
    bool FairePlace(uint32_t, uint32_t, uint32_t, bool) override { return false; }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRencontreDirect::IID));
    }
};

// In both coordinates this marks a council whose placement failed; -1 in both marks one left to
// place.
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

struct TEssaiPlacementParBatch : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServicePlacementParBatch> Service;
    TPtr<TFauxCoursConseil> Conseils;
    TPtr<TFauxRencontres> Rencontres;
    uint32_t Session = 0;
    uint32_t Cours[3] = {};

    // The list is attached to the base, then filled, then asked for the batch service, since
    // GetService can find only what was created on the list. The fakes are kept by concrete type
    // because the tests read Appels and set Refusees.
    TEssaiPlacementParBatch() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServicePlacementParBatch>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        Conseils = ::Creer<TFauxCoursConseil>(&Liste, Base.get());
        Rencontres = ::Creer<TFauxRencontres>(&Liste, Base.get());
        Service = Liste.GetService<IServicePlacementParBatch>();
        // Four places a day, five days: twenty places.
        Session = CreerSessionConseil(*Base, 45000, 45010);
        // The three councils start as Pose, so a course that ends in APoser or EnEchec was changed
        // by the batch. Poses name a council by its course, hence NumeroCours is kept and not the
        // council's own number.
        for (uint32_t &c : Cours)
            c = Base->XiConseilDeClasse->GetExistant(CreerConseil(*Base, Session, 0, Pose))
                    .NumeroCours;
    }
    // References to the services go before the list is emptied. Base is declared before Liste and
    // so outlives it: without the last line it would still point to a destroyed list.
    ~TEssaiPlacementParBatch() override {
        Service.reset();
        Conseils.reset();
        Rencontres.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // A pose for a whole course: the last argument is 0, while a value such as the 7 in the
    // refusal cases counts as a split. Day and slot count from zero.
    static TPose<TypePlacementConseil> Conseil(uint32_t ACours, int32_t AJour, int32_t AHoraire) {
        return TPose<TypePlacementConseil>::PourCours(
            ACours, TypePlacementConseil{TypeCoordGrille{AJour, AHoraire}, {}}, 0);
    }
    const TypeCours &Lire(uint32_t ACours) const { return Base->XiCours->GetExistant(ACours); }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
};

TEST_F(TEssaiPlacementParBatch, PosesDeConseils) {
    TBatchConseilsEssai batch;
    batch.Ajouter(Conseil(Cours[0], 2, 3));
    batch.Ajouter(Conseil(Cours[1], Min, Min));
    batch.Ajouter(Conseil(Cours[2], -1, -1));
    Service->PlacerBatchConseils(batch);
    EXPECT_EQ(Lire(Cours[0]).AnciennePlace, 2u * 4 + 3);
    EXPECT_EQ(Lire(Cours[0]).Etat, Pose);
    EXPECT_EQ(Lire(Cours[1]).Etat, EnEchec);
    EXPECT_EQ(Lire(Cours[1]).RaisonEchec, Indetermine);
    EXPECT_EQ(Lire(Cours[2]).Etat, APoser);
    // One call per pose, in batch order, the first with place 2 * 4 + 3 = 11. The failed council
    // and the one left to place both go through deposer, so the state on the row is what tells
    // them apart.
    EXPECT_EQ(Conseils->Appels, (QStringList{QStringLiteral("placer %1 11").arg(Cours[0]),
                                             QStringLiteral("deposer %1").arg(Cours[1]),
                                             QStringLiteral("deposer %1").arg(Cours[2])}));

    TBatchConseilsEssai vide;
    const TInstantaneBase avant = Instantane();
    Service->PlacerBatchConseils(vide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

// The first two poses are applied before the third refuses: the base comes back whole.
TEST_F(TEssaiPlacementParBatch, UnRefusAnnuleLeBatch) {
    struct Cas {
        TPose<TypePlacementConseil> troisieme;
        const char *message;
    };
    // Days run from 0 to 4 and slots from 0 to 3. Day 5, slot 0 gives 5 * 4 = 20, one past the
    // last place 19, and day 0, slot 20 gives 20 as well. Day 1073741824 times 4 is 2^32, which is
    // 0 in 32 bits and would pass for the first place. Day -1 with slot 2 is not the mark of a
    // council left to place, which needs -1 in both.
    const Cas cas[] = {
        {TPose<TypePlacementConseil>::PourCours(Cours[2], TypePlacementConseil{{0, 1}, {}}, 7),
         "Batch de pose de conseils : présence de fractionnement ??"},
        {TPose<TypePlacementConseil>::PourFrac(Cours[2], TypePlacementConseil{{0, 1}, {}}, 0),
         "Batch de pose de conseils : présence de fractionnement ??"},
        // Off the session's grid, and damaged values whose 32-bit product would wrap.
        {Conseil(Cours[2], 5, 0), "Batch de pose de conseils : place hors grille"},
        {Conseil(Cours[2], 0, 20), "Batch de pose de conseils : place hors grille"},
        {Conseil(Cours[2], 1073741824, 0), "Batch de pose de conseils : place hors grille"},
        {Conseil(Cours[2], -1, 2), "Batch de pose de conseils : place hors grille"},
    };
    // The cases share one base, so each relies on the previous batch having been rolled back.
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.troisieme.Placement.Coord.Jour);
        TBatchConseilsEssai batch;
        batch.Ajouter(Conseil(Cours[0], 1, 1));
        batch.Ajouter(Conseil(Cours[1], Min, Min));
        batch.Ajouter(c.troisieme);
        const TInstantaneBase avant = Instantane();
        // A try block instead of EXPECT_THROW, because the message is compared too; ADD_FAILURE is
        // reached when nothing was thrown.
        try {
            Service->PlacerBatchConseils(batch);
            ADD_FAILURE();
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    }

    // The first pose names a course that is no council's.
    TypeCours simple = Lire(Cours[0]);
    // The copy gets an ordinary status and a new course number, to which no council refers. It is
    // created before the snapshot, so the rollback must leave it in place.
    simple.StatutCours = EnseignementNormal;
    const uint32_t autre = Base->XiCours->Creer(simple);
    TBatchConseilsEssai batch;
    batch.Ajouter(Conseil(autre, 0, 0));
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Service->PlacerBatchConseils(batch), EReferenceInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiPlacementParBatch, PosesDeRencontres) {
    const auto pose = [](uint32_t ARencontre, uint32_t APlace, bool AEchec) {
        return TPose<TypePlacementRencontre>::PourCours(
            ARencontre, TypePlacementRencontre{APlace, {}, AEchec}, 0);
    };
    // Place 600 is written as given. With 1440 the meeting is not placed: without the failure flag
    // it ends as APoser, with it as EnEchec.
    TBatchRencontresEssai batch;
    batch.Ajouter(pose(Cours[0], 600, false));
    batch.Ajouter(pose(Cours[1], 1440, false));
    batch.Ajouter(pose(Cours[2], 1440, true));
    Service->PlacerBatchRencontres(batch);
    EXPECT_EQ(Lire(Cours[0]).Etat, Pose);
    EXPECT_EQ(Lire(Cours[0]).AnciennePlace, 600u);
    EXPECT_EQ(Lire(Cours[1]).Etat, APoser);
    EXPECT_EQ(Lire(Cours[2]).Etat, EnEchec);

    struct Cas {
        bool refus; // the meeting service refuses the third, else the third is split
        const char *message;
    };
    // Both refusals concern the third pose. In the first case the fake accepts 60 and 120 for the
    // other two courses, and both writes must be undone: Cours[0] goes back to the 600 of the
    // batch above.
    for (const Cas &c :
         {Cas{true, "Conflit placement batch"},
          Cas{false, "Batch de pose de rencontres : présence de fractionnement ??"}}) {
        TBatchRencontresEssai b;
        b.Ajouter(pose(Cours[0], 60, false));
        b.Ajouter(pose(Cours[1], 120, false));
        b.Ajouter(c.refus ? pose(Cours[2], 180, false)
                          : TPose<TypePlacementRencontre>::PourFrac(Cours[2], {}, 0));
        // Set on each turn, so the refusal of the first case does not carry over to the second,
        // where the split alone must cause the exception.
        Rencontres->Refusees = c.refus ? TCardinalDynArray{Cours[2]} : TCardinalDynArray{};
        const TInstantaneBase avant = Instantane();
        try {
            Service->PlacerBatchRencontres(b);
            ADD_FAILURE();
        } catch (const EExceptionSerialisable &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
            // The catch is by reference to a common base, so the real type is still there to test:
            // the refusal type is required in the first case and excluded in the second.
            EXPECT_EQ(dynamic_cast<const EPlacementRefuseRencontre *>(&e) != nullptr, c.refus);
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    }
}

} // namespace
