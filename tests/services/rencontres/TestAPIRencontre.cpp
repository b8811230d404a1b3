/*
 * Checks that the meetings API hands its calls on to the direct service while the base's publisher
 * is blocked, and unblocks it afterwards. A fake direct service stands in for the real one and
 * writes each call as a line of text ending in the publisher's blocked state. The fixture
 * registers the fake and the real API in one service list attached to a test base, so the API
 * under test reaches the fake. The tests then compare the recorded lines, the results passed back
 * and the publisher's state once the call is over.
 */
#include "services/rencontres/APIRencontre.h"
#include "services/socle/ProxyServiceLocal.h"

#include "calc/RencontreDirectEssai.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"

#include "data/publication/PublisherBaseXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records each call with its arguments and whether the API events were held.
class TFauxRencontreDirect : public TServiceDizudo, public TRencontreDirectEssai {
    TAV_INTERFACES(TFauxRencontreDirect, TServiceDizudo, IServiceRencontreDirect)
    TAV_CLASSE(TFauxRencontreDirect, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    QStringList Appels;
    // Numbers that ModifierDurees hands back as refused; empty by default.
    TCardinalDynArray Refusees;
    // When true, Placer throws, but only after noting its call.
    bool Lever = false;

    void Verrouiller(std::span<const uint32_t> A) override { Noter(u"verrouiller", A.size()); }
    void Deverrouiller(std::span<const uint32_t> A) override { Noter(u"deverrouiller", A.size()); }
    void ModifierDurees(std::span<const uint32_t> A, uint32_t ADuree, TCardinalDynArray &ARefusees,
                        const TypeOptionsPoseRencontre &) override {
        Noter(u"durees", A.size(), ADuree);
        // Appends rather than assigns, so whatever the caller's list held on arrival would still
        // show in the result.
        ARefusees += Refusees;
    }
    bool Placer(uint32_t ARencontre, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                bool AForcer, const TypeOptionsPoseRencontre &AOptions) override {
        // Fields in order: meeting, state, place, duration, forced, options empty, publisher
        // blocked; booleans print as 0 or 1.
        Appels.append(QStringLiteral("placer %1 %2 %3 %4 %5 %6 %7")
                          .arg(ARencontre)
                          .arg(int(AEtat))
                          .arg(APlace)
                          .arg(ADuree)
                          .arg(AForcer)
                          .arg(AOptions.EstVide())
                          .arg(BaseViVur()->Publisher().ApiBloquee()));
        if (Lever) throw EOperationNonApplicable(QStringLiteral("refus"));
        return true;
    }
    bool FairePlace(uint32_t ARencontre, uint32_t, uint32_t, bool) override {
        Noter(u"faire place", ARencontre);
        return false;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRencontreDirect::IID));
    }

private:
    // B stays 0 for operations without a second value: locking two meetings while blocked gives
    // "verrouiller 2 0 1".
    void Noter(const char16_t *AOperation, size_t A, uint32_t B = 0) {
        Appels.append(QStringLiteral("%1 %2 %3 %4")
                          .arg(QString::fromUtf16(AOperation))
                          .arg(A)
                          .arg(B)
                          .arg(BaseViVur()->Publisher().ApiBloquee()));
    }
};

struct TEssaiAPIRencontre : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TFauxRencontreDirect> Direct;
    TPtr<IServiceRencontre> Api;

    TEssaiAPIRencontre() {
        Base->SetListeProxies(&Liste);
        Direct = ::Creer<TFauxRencontreDirect>(&Liste, Base.get());
        ::Creer<TAPIRencontre>(&Liste, Base.get());
        Api = Liste.GetService<IServiceRencontre>();
    }
    // The references go before the list is emptied, and the base drops its pointer to Liste before
    // that member is destroyed.
    ~TEssaiAPIRencontre() override {
        Api.reset();
        Direct.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
};

} // namespace

// Every operation reaches the direct one inside the block; taking a meeting off the grid is
// exactly a placement to be placed at place 1440, unforced.
TEST_F(TEssaiAPIRencontre, ChaqueOperationPasseDansLeBloc) {
    const TCardinalDynArray rencontres{3, 4};
    Api->Verrouiller(rencontres);
    Api->Deverrouiller(rencontres);
    // The stale 99 must be gone after a call that refuses nothing, which shows the list is emptied
    // before the fake appends to it.
    TCardinalDynArray refusees{99};
    Api->ModifierDurees(rencontres, 2, refusees, {});
    EXPECT_TRUE(refusees.isEmpty());
    EXPECT_TRUE(Api->Deposer(7, {}));
    EXPECT_FALSE(Api->FairePlace(7, 1, 1, false));
    // Comparing the whole list also fixes the order and rules out extra calls. Deposer(7) appears
    // as state 3, place 1440, duration 0, unforced, empty options, blocked.
    EXPECT_EQ(Direct->Appels,
              (QStringList{u"verrouiller 2 0 1"_qs, u"deverrouiller 2 0 1"_qs, u"durees 2 2 1"_qs,
                           u"placer 7 3 1440 0 0 1 1"_qs, u"faire place 7 0 1"_qs}));
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    Direct->Refusees = {4};
    Api->ModifierDurees(rencontres, 3, refusees, {});
    EXPECT_EQ(refusees, TCardinalDynArray{4});
}

// A refusal of the direct service passes unchanged and the block is closed.
TEST_F(TEssaiAPIRencontre, UnRefusFermeLeBloc) {
    Direct->Lever = true;
    // The fake throws inside the block, so the next check proves the unblocking also happens when
    // an exception unwinds.
    EXPECT_THROW(Api->Placer(5, Pose, 2, 1, true, {}), EOperationNonApplicable);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}
