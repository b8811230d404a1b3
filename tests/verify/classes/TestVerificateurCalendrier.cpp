/*
 * Tests the calendar verifier on two rules: ranks run from 1 without a gap, and a calendar has the
 * links to the whole-year period that it needs. A link row joins an alternance, a period and a
 * calendar; the tests write links with Lier or have the fake service create them. That service is
 * registered by AvecService alone, so a test that skips it runs the verifier without one.
 * RelationsAnneeCompletePresentes answers for a single calendar, apart from the verifier's report.
 */
#include "verify/classes/VerificateurCalendrier.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesCalendriersVerifies.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/Format.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Links the calendar to the whole year for the default alternance and H, unless Inerte.
class TFauxServiceCalendrier : public TObjetInterfacable,
                               public IServiceRelationsAnnuellesCalendrier {
    TAV_INTERFACES(TFauxServiceCalendrier, TObjetInterfacable, IServiceRelationsAnnuellesCalendrier)
public:
    explicit TFauxServiceCalendrier(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    bool Inerte = false;
    int32_t Appels = 0;

    void CreerAnnuellesCalendrier(uint32_t ACalendrier) override {
        // Counted before the Inerte test, so a call that creates nothing still shows.
        ++Appels;
        if (Inerte) return;
        auto &liens = *FBase.XiRelationAlternancePeriodeCalendrierCalendrier;
        const uint32_t annee = FBase.XiPeriodeCalendrier->NumeroPeriodePredefinie();
        for (const auto genre : {OCA_Vide, OCA_Pre_H}) {
            const uint32_t a = FBase.XiAlternance->NumeroAlternancePredefinie(genre);
            // A link already there is not created twice: a calendar tied for H alone gets just the
            // default alternance's link.
            if (!liens.NumeroRelationAlternancePeriodeCalendrier(a, annee, ACalendrier))
                liens.Creer(TypeRelationAlternancePeriodeCalendrierCalendrier{
                    0, OCRAPCC_Utilisateur, a, annee, ACalendrier});
        }
    }

private:
    TBaseViVur &FBase;
};

struct VerificateurCalendrier : ::testing::Test {
    // Members are initialised in the order they are declared, so Base has to stay above the three
    // numbers read from it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Null until AvecService is called, so a test must call that before it touches Inerte or
    // Appels.
    TPtr<TFauxServiceCalendrier> Service;
    uint32_t Annee = Base->XiPeriodeCalendrier->NumeroPeriodePredefinie();
    uint32_t Vide = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    uint32_t H = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);

    void AvecService() {
        Service = Creer<TFauxServiceCalendrier>(*Base);
        // The cast picks, among the object's bases, the interface whose IID serves as the key.
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceRelationsAnnuellesCalendrier::IID,
            TPtr<IInterface>(static_cast<IServiceRelationsAnnuellesCalendrier *>(Service.get())));
    }
    // The rank is stored as given, which lets a test leave a gap for the verifier to close.
    uint32_t Calendrier(uint32_t ARang) {
        return Base->XiCalendrier->Creer(
            TypeCalendrier{0, u"K"_s + QString::number(ARang), Personnalise, ARang});
    }
    void Lier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
            TypeRelationAlternancePeriodeCalendrierCalendrier{0, OCRAPCC_Utilisateur, AAlternance,
                                                              APeriode, ACalendrier});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurCalendrier>(*Base, Base->XiCalendrier, ACorriger);
    }
};

TEST_F(VerificateurCalendrier, LesRangsSontRenumerotesSansTrou) {
    const uint32_t k = Calendrier(3);
    // Both links are put in so that the rank is the one fault; the report is compared whole just
    // after.
    for (const auto a : {Vide, H}) Lier(a, Annee, k);
    EXPECT_EQ(Verifier(false),
              Format(u"Rang 1 attendu pour le calendrier numero %d de rang 3"_s, k));
    TPtr<IErreur> resultat;
    // Called directly, without going through the table's verification, it renumbers the calendars
    // itself and hands its summary back through resultat.
    TVerificateurCalendrier::VerifierContinuiter(*Base, resultat);
    EXPECT_TRUE(TexteErreur(resultat).contains(u"RÉSUMÉ CORRECTIONS"));
    EXPECT_EQ(Base->XiCalendrier->GetRang(k), 1u);

    // Ranks 2, 4, 5 become 1, 2, 3 in their order.
    const uint32_t deux = Calendrier(5), trois = Calendrier(6);
    // Moves k from rank 1 to 4, so the three calendars stand at 4, 5 and 6 and must come out as 1,
    // 2 and 3 in that order. The record is read first because the whole of it is written back.
    TypeCalendrier r = Base->XiCalendrier->GetExistant(k);
    r.Rang = 4;
    Base->XiCalendrier->Modifier(k, r);
    // Without these links the new calendars would be reported for them, and the last check, on an
    // empty report, would fail.
    for (const uint32_t c : {deux, trois})
        for (const auto a : {Vide, H}) Lier(a, Annee, c);
    Verifier(true);
    EXPECT_EQ(Base->XiCalendrier->GetRang(k), 1u);
    EXPECT_EQ(Base->XiCalendrier->GetRang(deux), 2u);
    EXPECT_EQ(Base->XiCalendrier->GetRang(trois), 3u);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurCalendrier, LesLiensALAnneeCompleteManquantsSontCrees) {
    AvecService();
    const uint32_t sans = Calendrier(1);
    // Every other link is there, not the default alternance's.
    const uint32_t sansDefaut = Calendrier(2);
    // The service then has one link to add for this calendar and two for the other, and both must
    // end up complete.
    Lier(H, Annee, sansDefaut);
    const QString texte = Verifier(true);
    for (const uint32_t c : {sans, sansDefaut}) {
        EXPECT_TRUE(texte.contains(
            u"Il manque des relation nécessaires entre l'année complète et le calendrier numéro "_s +
            QString::number(c)));
        EXPECT_TRUE(
            texte.contains(u"Correction ajout periode annee complete dans calendrier numéro "_s +
                           QString::number(c)));
        EXPECT_TRUE(RelationsAnneeCompletePresentes(*Base, c));
    }
    EXPECT_TRUE(Verifier(true).isEmpty());
}

// H stops needing the whole year once it is linked to a period of some weeks only. That link
// belongs to the second calendar, yet the answer for k turns from false to true, so the need is
// not judged on k's own links alone.
TEST_F(VerificateurCalendrier, UneAlternanceSurQuelquesSemainesNaPasBesoinDeLAnneeComplete) {
    const uint32_t k = Calendrier(1);
    Lier(Vide, Annee, k);
    EXPECT_FALSE(RelationsAnneeCompletePresentes(*Base, k));
    TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
    p.Libelle = u"S1"_s;
    p.DomainePeriode = TypeDomaine::FromArray({1, 2, 3});
    Lier(H, Base->XiPeriodeCalendrier->Creer(p), Calendrier(2));
    EXPECT_TRUE(RelationsAnneeCompletePresentes(*Base, k));
}

// Covers the two ways the links can stay missing: no service registered, then one that answers
// without creating them. Rank 1 is right for a lone calendar, so the links are the sole fault.
TEST_F(VerificateurCalendrier, UneCreationSansEffetOuSansServiceEstSignalee) {
    const uint32_t k = Calendrier(1);
    EXPECT_TRUE(Verifier(true).contains(
        u"Service IServiceRelationAlternancePeriodeCalendrierCalendrier absent"));
    AvecService();
    Service->Inerte = true;
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Creation impossible")) << texte.toStdString();
    // The links are still missing after the call, but the verifier reports the failure and does
    // not call again.
    EXPECT_EQ(Service->Appels, 1);
    EXPECT_FALSE(RelationsAnneeCompletePresentes(*Base, k));
}

} // namespace
