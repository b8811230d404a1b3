/*
 * Tests the verifier of calendar periods on three faults: a period tied to no calendar, one with
 * weeks outside the school year, and one with no weeks at all. A period is tied by a link row that
 * joins an alternance, a period and a calendar, and the fixture creates periods with or without
 * one. The first test registers no service, so deletions meet the table's own rules; the second
 * registers a fake that deletes the links along with the period, or refuses. Both read a report
 * run first, then correct and look at the messages and rows left.
 */
#include "verify/calendrier/VerificateurPeriodeCalendrier.h"

#include "verify/contrats/ServicesPeriodesSequencesVerifies.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "verify/VerificationEssai.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/cours/Alternance.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Deletes the period and its links, as the calendar-period service does.
class TFauxServicePeriode : public TObjetInterfacable, public IServicePeriodeCalendrierVerifiee {
    TAV_INTERFACES(TFauxServicePeriode, TObjetInterfacable, IServicePeriodeCalendrierVerifiee)
public:
    explicit TFauxServicePeriode(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void Supprimer(uint32_t ANumero) override {
        // Noted before the refusal, so the list shows what was asked even when nothing is deleted.
        Supprimees.append(ANumero);
        if (Refuser) return;
        // The links have to go before the period, because the table refuses to delete a period
        // that a link still names.
        FBase.XiRelationAlternancePeriodeCalendrierCalendrier->SupprimerNumeros(
            FBase.XiRelationAlternancePeriodeCalendrierCalendrier->RelationsDePeriode(ANumero));
        FBase.XiPeriodeCalendrier->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    TCardinalDynArray Supprimees;
    // Answers without deleting, as a service that keeps the whole year would.
    bool Refuser = false;

private:
    TBaseViVur &FBase;
};

struct PeriodeCalendrierVerifiee : TAnneeScolaireEssai {
    // ALiee chooses whether the link row is created. The label takes the table's present row
    // count, so periods created one after another get different labels.
    uint32_t Periode(TypeDomaine ADomaine, bool ALiee) {
        TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
        p.Libelle = u"P%1"_s.arg(Base->XiPeriodeCalendrier->NombreArticles());
        p.DomainePeriode = ADomaine;
        const uint32_t n = Base->XiPeriodeCalendrier->Creer(p);
        if (ALiee) {
            TypeRelationAlternancePeriodeCalendrierCalendrier r =
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
            r.OrigineCreation = OCRAPCC_Utilisateur;
            r.NumeroAlternance = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
            r.NumeroPeriodeCalendrier = n;
            // Calendar number 0 is enough for the period to count as tied: the linked period of
            // weeks 1 to 3 gives no entry in the report.
            r.NumeroCalendrier = 0;
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
        }
        return n;
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurPeriodeCalendrier>(*Base, Base->XiPeriodeCalendrier,
                                                             ACorriger);
    }
};

// Sets two sound periods, one of them on the year's last week, beside an unlinked one and one that
// runs past the year. The correction can delete the unlinked one, as no link names it, but not the
// other faulty one.
TEST_F(PeriodeCalendrierVerifiee, CalendrierEtSemainesDeLAnnee) {
    // The year's last week, as the week-domain queries count them.
    const TypeDomaine annee = Base->RequetesDomaines->DomaineAnnee();
    uint32_t semaines = 0;
    // No early exit: the loop keeps the highest week the domain contains, even if weeks were
    // missing before it.
    for (uint32_t c = 1; c <= 62; ++c)
        if (annee.Contient(c)) semaines = c;
    // The two limits make the cases below mean what they should: week 4 lies inside the year, and
    // semaines + 1 is still at most 62.
    ASSERT_GT(semaines, 4u);
    ASSERT_LT(semaines, 62u);
    const uint32_t saine = Periode(TypeDomaine::FromArray({1, 2, 3}), true);
    const uint32_t seule = Periode(TypeDomaine::FromArray({4}), false);
    // Week 2 is inside the year and the second week is just past it, so a single week outside is
    // enough for the fault.
    const uint32_t hors = Periode(TypeDomaine::FromArray({2, int32_t(semaines) + 1}), true);
    const uint32_t derniere = Periode(TypeDomaine::FromArray({int32_t(semaines)}), true);
    const QString test = Verifier(false);
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiPeriodeCalendrier"_s, saine), QString());
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiPeriodeCalendrier"_s, derniere), QString());
    EXPECT_TRUE(test.contains(u"Aucun calendrier n'existe pour le Periode numéro %1"_s.arg(seule)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(u"Domaine hors année scolaire pour la Periode numéro %1"_s.arg(hors)))
        << test.toStdString();

    const QString correction = Verifier(true);
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(seule)) << correction.toStdString();
    EXPECT_TRUE(Base->XiPeriodeCalendrier->Existe(saine));
    // The table layer keeps a period its links still name: the refusal is reported and the
    // period stays, to be mended with its links.
    EXPECT_TRUE(EntreesDeLArticle(correction, u"TXiPeriodeCalendrier"_s, hors)
                    .contains(u"Tentative de suppression d'un article référencé"_s))
        << correction.toStdString();
    EXPECT_TRUE(Base->XiPeriodeCalendrier->Existe(hors));
    // The report is read for the deleted period alone, since the one kept by its links is still at
    // fault.
    EXPECT_EQ(EntreesDeLArticle(Verifier(false), u"TXiPeriodeCalendrier"_s, seule), QString());
}

// The whole year is exempt from the calendar and year checks, not from the empty one; a
// period still there after the service's answer is reported, not deleted again.
TEST_F(PeriodeCalendrierVerifiee, DomaineVideSupprimeParLeService) {
    const TPtr<TFauxServicePeriode> service =
        InstallerServiceEssai<IServicePeriodeCalendrierVerifiee, TFauxServicePeriode>(*Base);
    // As a damaged file holds it: the whole-year period is empty and tied to no calendar.
    const uint32_t annee = Periode(TypeDomaine(), false);
    // From here on the table gives this period as the whole-year one, which is what earns it the
    // exemption.
    Base->XiPeriodeCalendrier->SetNumeroPeriodePredefinie(annee);
    const uint32_t vide = Periode(TypeDomaine(), true);

    const QString test = Verifier(false);
    // Equality, and not a mere contains, shows that the empty domain is the one entry for this
    // period, although it is also tied to no calendar.
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiPeriodeCalendrier"_s, annee).trimmed(),
              u"TVerificateurDomainePeriodeDePeriodeCalendrier>TXiPeriodeCalendrier>%1> Domaine "
              u"vide pour la période calendrier numéro %1"_s.arg(annee));
    EXPECT_TRUE(service->Supprimees.isEmpty());

    service->Refuser = true;
    const QString correction = Verifier(true);
    // Both periods are still there after the refusal, yet each number appears once, in the order
    // of creation: the verifier does not ask again.
    EXPECT_EQ(service->Supprimees, (TCardinalDynArray{annee, vide}));
    EXPECT_TRUE(correction.contains(u"Suppression de la periode calendrier %1"_s.arg(vide)));
    EXPECT_TRUE(correction.contains(
        u"Correction/Suppression impossible de la periode calendrier %1"_s.arg(vide)))
        << correction.toStdString();

    // With the refusal lifted, the fake removes the link first, so the linked empty period can now
    // go.
    service->Refuser = false;
    service->Supprimees.clear();
    Verifier(true);
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(vide));
}

} // namespace
