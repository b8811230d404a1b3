/*
 * Checks the service that keeps precisions of a right, where a row ties a holder, here a teacher,
 * to an object, here a room, under one genre. The fixture sets the service on a proxy list and
 * fetches it by interface; Paires reads the resulting rows back from the table. The tests cover
 * the order of bulk creation, empty and unknown holders under both table options, the change of a
 * holder, and a deletion that partly fails.
 */
#include "services/droits/ServicePrecisionDroit.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/professeurs/Professeur.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

struct TEssaiPrecisionDroit : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServicePrecisionDroit> Service;

    TEssaiPrecisionDroit() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServicePrecisionDroit>(&Liste, Base.get());
        Service = Liste.GetService<IServicePrecisionDroit>();
    }
    // The service goes first, then the list's content, then the base's link to the list, which is
    // declared after the base and so destroyed before it.
    ~TEssaiPrecisionDroit() override {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, QStringLiteral("P")));
    }
    uint32_t Salle(const QString &ANom) {
        TypeSalle s = Base->XiSalle->Defaut();
        s.Nom = ANom;
        return Base->XiSalle->Creer(s);
    }
    // (holder, object) of every row, in number order.
    std::vector<std::pair<uint32_t, uint32_t>> Paires() const {
        std::vector<std::pair<uint32_t, uint32_t>> r;
        const TXiPrecisionDroit &t = *Base->XiPrecisionDroit;
        QList<uint32_t> numeros = t.TousLesNumeros();
        // Sorted by row number, so that a test can read the order in which the rows were made.
        std::sort(numeros.begin(), numeros.end());
        for (const uint32_t n : numeros)
            r.push_back({t.GetExistant(n).Pour.NumeroPour, t.GetExistant(n).Sur.NumeroSur});
        return r;
    }
};

TEST_F(TEssaiPrecisionDroit, SalleParSalleLesProfesseursDansLOrdre) {
    const uint32_t p1 = Professeur(QStringLiteral("Un")), p2 = Professeur(QStringLiteral("Deux"));
    const uint32_t s1 = Salle(QStringLiteral("S1")), s2 = Salle(QStringLiteral("S2")),
                   s3 = Salle(QStringLiteral("S3"));
    TypeRecPrecisionsDroitPour pour;
    pour.Professeurs = {p1, p2};
    TypeRecPrecisionsDroitSur sur;
    sur.Salles = {s1, s2, s3};
    // The rooms form the outer loop and the teachers the inner one: two teachers and three rooms
    // give six rows, beginning with both teachers for the first room.
    Service->CreerTableauPourTableauSur(GPD_ReservationSalleHebdo, pour, sur, OOT_AnnulerSiErreur);
    EXPECT_EQ(Paires(), (std::vector<std::pair<uint32_t, uint32_t>>{
                            {p1, s1}, {p2, s1}, {p1, s2}, {p2, s2}, {p1, s3}, {p2, s3}}));
}

TEST_F(TEssaiPrecisionDroit, TitulairesVidesOuManquants) {
    const uint32_t p1 = Professeur(QStringLiteral("Un"));
    const uint32_t s1 = Salle(QStringLiteral("S1"));
    const TypePrecisionDroitSur sur{GPDS_Salle, s1};
    // A record with no holder makes no row and raises nothing, even under the all-or-nothing
    // option.
    Service->CreerTableauPour(GPD_ReservationSalleHebdo, {}, sur, OOT_AnnulerSiErreur);
    EXPECT_TRUE(Paires().empty());

    // A holder that is no teacher: the others made, nothing reported.
    TypeRecPrecisionsDroitPour pour;
    // The unknown number comes first, so the row made for p1 proves that the loop went on after
    // the failure.
    pour.Professeurs = {999999, p1};
    Service->CreerTableauPour(GPD_ReservationSalleHebdo, pour, sur, OOT_ContinuerSiErreur);
    EXPECT_EQ(Paires(), (std::vector<std::pair<uint32_t, uint32_t>>{{p1, s1}}));

    // With the all-or-nothing option the first failure undoes the rest.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    const uint32_t p2 = Professeur(QStringLiteral("Deux"));
    // The second teacher is made between the two snapshots, so the comparison must start from this
    // one: the earlier snapshot would show the new teacher as a difference.
    const TInstantaneBase apresProf = TInstantaneBase::Prendre(*Base);
    // The valid holder comes first this time, so that there is a row to undo when the next number
    // fails.
    pour.Professeurs = {p2, 999999};
    EXPECT_ANY_THROW(
        Service->CreerTableauPour(GPD_ReservationSalleHebdo, pour, sur, OOT_AnnulerSiErreur));
    EXPECT_EQ(TInstantaneBase::Difference(apresProf, TInstantaneBase::Prendre(*Base)), QString());
    (void)avant;
}

TEST_F(TEssaiPrecisionDroit, ModifierPourNeChangeQueLeTitulaire) {
    const uint32_t p1 = Professeur(QStringLiteral("Un")), p2 = Professeur(QStringLiteral("Deux"));
    const uint32_t s1 = Salle(QStringLiteral("S1"));
    uint32_t n = 0;
    Service->Creer(GPD_ReservationSalleHebdo, {GPDP_Professeur, p1}, {GPDS_Salle, s1}, n);
    Service->ModifierPour(n, {GPDP_Professeur, p2});
    const TypePrecisionDroit &d = Base->XiPrecisionDroit->GetExistant(n);
    EXPECT_EQ(d.Pour.NumeroPour, p2);
    EXPECT_EQ(d.Genre, GPD_ReservationSalleHebdo);
    EXPECT_EQ(d.Sur.NumeroSur, s1);
    EXPECT_THROW(Service->ModifierPour(0, {GPDP_Professeur, p2}), EExceptionArticleInexistant);
    // The second number names no row. The result must report the error while the first row is
    // really deleted.
    const uint32_t tableau[] = {n, n + 1000};
    const TPtr<IResultat> r = Service->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(Base->XiPrecisionDroit->Existe(n));
}

} // namespace
