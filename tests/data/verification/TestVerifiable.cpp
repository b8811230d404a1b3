/*
 * Checks the active state of a verifiable object and how a change of it is announced. The test
 * class logs both its own hook and its subscribed method in one list, so the order of the two is
 * checked as well.
 */
#include "data/verification/Verifiable.h"

#include "core/services/Resultat.h"

#include <gtest/gtest.h>

namespace {
class TVerifiableEssai : public TCustomVerifiable {
public:
    QStringList FEvenements;
    void Verifier(TPtr<IErreur> &AErreur, IOptionsVerification *) override { AErreur = nullptr; }
    void SurChangement(TCustomVerifiable *AVerifiable) {
        FEvenements << (AVerifiable->GetActif() ? QStringLiteral("actif")
                                                : QStringLiteral("inactif"));
    }

protected:
    // Runs before the subscribers: each change logs "hook" and then the new state.
    void ActifChange() override { FEvenements << QStringLiteral("hook"); }
};
} // namespace

TEST(Verifiable, ActifEstVraiALaConstructionEtChaqueChangementEstAnnonce) {
    const auto v = Creer<TVerifiableEssai>();
    EXPECT_TRUE(v->GetActif());
    const auto abonne = TypeSurChangementActif::De<&TVerifiableEssai::SurChangement>(v.get());
    EXPECT_TRUE(v->AbonnerChangementActif(abonne));
    // A second subscription of the same method is refused, so it is not called twice per change.
    EXPECT_FALSE(v->AbonnerChangementActif(abonne));
    v->SetActif(false);
    // Repeating the current state announces nothing: three calls, two changes, four entries.
    v->SetActif(false);
    v->SetActif(true);
    EXPECT_EQ(v->FEvenements, (QStringList{QStringLiteral("hook"), QStringLiteral("inactif"),
                                           QStringLiteral("hook"), QStringLiteral("actif")}));
    EXPECT_TRUE(v->DesabonnerChangementActif(abonne));
    v->SetActif(false);
    EXPECT_EQ(v->FEvenements.size(), 5) << "only the hook once unsubscribed";

    TPtr<IVerifiable> i;
    EXPECT_TRUE(Supports<IVerifiable>(v->CommeInterface(), i));
    EXPECT_EQ(IVerifiable::IID.VersTexte(),
              QStringLiteral("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}"));
}
