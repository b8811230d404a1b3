/*
 * Runs the alternation verifier over a test base and checks both its report and its corrections.
 * Each test plants faulty rows beside sound ones, calls VerifierTable with false to read the
 * messages, then with true, and reads the rows back from the same base. A last run with false
 * shows whether the corrections hold. The weeks of an alternation are judged against the periods
 * tied to it, so the periods must be in place before the verifier runs.
 */
#include "verify/cours/VerificateurAlternance.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/cours/Alternance.h"
#include "school/parametres/ParametresAnnee.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct VerificateurAlternance : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // A user alternation, as a damaged file may hold it.
    uint32_t Alternance(const QString &ACode, uint32_t ANumerateur, TypeDomaine ADomaine) {
        TypeAlternance a = Base->XiAlternance->Defaut();
        // The counter is shared with Periode, so two rows made by the fixture never carry the same
        // value: the first call gives 901, the next 902, whichever method asks.
        a.Ident = ++Ident;
        a.OrigineCreation = OCA_Utilisateur;
        a.Code = ACode;
        a.Numerateur = ANumerateur;
        a.DomaineAlternance = ADomaine;
        return Base->XiAlternance->Ajouter(a);
    }
    // Makes one period with the given weeks and ties it to the alternation in calendar 0, the
    // calendar that liee asks about below. Called twice for one alternation, it ties two periods
    // to it.
    void Periode(uint32_t AAlternance, TypeDomaine ADomaine) {
        TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
        p.Libelle = p.Abreviation = u"P%1"_s.arg(++Ident);
        p.DomainePeriode = ADomaine;
        const uint32_t periode = Base->XiPeriodeCalendrier->Creer(p);
        TypeRelationAlternancePeriodeCalendrierCalendrier r =
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
        r.NumeroAlternance = AAlternance;
        r.NumeroPeriodeCalendrier = periode;
        r.NumeroCalendrier = 0;
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
    }
    uint32_t Ident = 900;
};

TEST_F(VerificateurAlternance, NumerateurEtSemaines) {
    const uint32_t semaines = 36;
    Base->ParametresAnnee->SetNombreSemaines(semaines);
    // The two sets share no week, so their sum in the third case is exactly weeks 1 to 5 and
    // differs from either set alone.
    const TypeDomaine impaires = TypeDomaine::FromArray({1, 3, 5}),
                      paires = TypeDomaine::FromArray({2, 4});
    // One row to read back after the correction, with the numerator and weeks it must then have.
    struct TCas {
        const char *Nom;
        uint32_t Alternance;
        uint32_t Numerateur;
        TypeDomaine Domaine;
    };
    // The predefined alternations of the new base pass: each coded one gets a period of its
    // weeks; the one without code gets weeks it must lose.
    uint32_t sansCode = 0;
    for (const uint32_t n : Base->XiAlternance->TousLesNumeros()) {
        // Works on a copy; the table changes only through Modifier, so the coded rows stay as the
        // base made them.
        TypeAlternance a = *Base->XiAlternance->Get(n);
        if (a.Code.isEmpty()) {
            sansCode = n;
            a.DomaineAlternance = paires;
            Base->XiAlternance->Modifier(n, a);
        } else if (!a.DomaineAlternance.EstVide()) {
            Periode(n, a.DomaineAlternance);
        }
    }
    // 0 means that no alternation without code was met. The test stops here, since the case table
    // below reads that row through its number.
    ASSERT_NE(sansCode, 0u);
    const uint32_t juste = Alternance(u"Q1"_s, semaines, impaires);
    Periode(juste, impaires);
    // With 36 weeks in the year this numerator is 37, one past the highest accepted; Q1 sits on
    // the limit itself.
    const uint32_t trop = Alternance(u"Q2"_s, semaines + 1, paires);
    Periode(trop, paires);
    // Its own weeks are 1, 3 and 5 while its two periods cover 1 to 5, so only the weeks are at
    // fault and the numerator 2 must survive.
    const uint32_t deuxPeriodes = Alternance(u"Q3"_s, 2, impaires);
    Periode(deuxPeriodes, impaires);
    Periode(deuxPeriodes, paires);
    // The numerator of the row without code is read before any correction, so the case demands
    // that it stay unchanged while the weeks are emptied.
    const TCas cas[] = {
        {"numérateur égal au nombre de semaines", juste, semaines, impaires},
        {"numérateur au-delà", trop, semaines, paires},
        {"semaines de deux périodes", deuxPeriodes, 2, impaires + paires},
        {"sans code, sans semaine", sansCode, Base->XiAlternance->Get(sansCode)->Numerateur,
         TypeDomaine()},
    };
    const QString test = VerifierTable<TVerificateurAlternance>(*Base, Base->XiAlternance, false);
    EXPECT_TRUE(test.contains(u"Numérateur incorrect pour l'alternance numéro %1"_s.arg(trop)))
        << test.toStdString();
    EXPECT_EQ(test.count(u"Numérateur incorrect"_s), 1) << test.toStdString();
    // Two faults of weeks: Q3, which lacks those of its second period, and the row without code,
    // which was given weeks 2 and 4.
    EXPECT_EQ(test.count(u"Domaine incorrect pour l'alternance"_s), 2) << test.toStdString();
    // A run with false only reports: the 37 is still there.
    EXPECT_EQ(Base->XiAlternance->Get(trop)->Numerateur, semaines + 1);
    const QString correction =
        VerifierTable<TVerificateurAlternance>(*Base, Base->XiAlternance, true);
    for (const TCas &c : cas) {
        const TypeAlternance *a = Base->XiAlternance->Get(c.Alternance);
        // A correction must repair the row and not delete it; the next lines also read through
        // this pointer.
        ASSERT_NE(a, nullptr) << c.Nom << correction.toStdString();
        EXPECT_EQ(a->Numerateur, c.Numerateur) << c.Nom;
        EXPECT_EQ(a->DomaineAlternance, c.Domaine) << c.Nom;
    }
    EXPECT_EQ(VerifierTable<TVerificateurAlternance>(*Base, Base->XiAlternance, false), QString());
}

// The three predefined fortnights tied to the calendar get their own frequencies; untied,
// like every other alternation, they are weekly.
TEST_F(VerificateurAlternance, FrequencesDesQuinzaines) {
    using F = TypeFrequencePlace;
    // Forces a frequency choice on a row, right or wrong, to give the verifier something to
    // compare with its own calculation.
    const auto choix = [&](uint32_t AAlternance, TypeChoixFrequencePlace AChoix) {
        TypeAlternance a = *Base->XiAlternance->Get(AAlternance);
        a.ChoixFrequence = AChoix;
        Base->XiAlternance->Modifier(AAlternance, a);
    };
    const auto liee = [&](uint32_t AAlternance) {
        return Base->XiRelationAlternancePeriodeCalendrierCalendrier
                   ->NombreRelationsDAlternanceDansCalendrier(AAlternance, 0) > 0;
    };
    // The fortnights, as the base's examples make them.
    const auto predefinie = [&](TypeOrigineCreationAlternance AOrigine, const QString &ACode) {
        // A result of 0 means that the base has no alternation of this origin. One is then added
        // and recorded under that origin, so both paths return a usable number.
        uint32_t n = Base->XiAlternance->NumeroAlternancePredefinie(AOrigine);
        if (n == 0) {
            TypeAlternance a = Base->XiAlternance->Defaut();
            a.Ident = ++Ident;
            a.OrigineCreation = AOrigine;
            a.Code = ACode;
            n = Base->XiAlternance->Ajouter(a);
            Base->XiAlternance->SetNumeroAlternancePredefinie(AOrigine, n);
        }
        return n;
    };
    const uint32_t q = predefinie(OCA_Pre_Q, u"QZ"_s), q1 = predefinie(OCA_Pre_Q1, u"QZ1"_s);
    ASSERT_TRUE(q && q1);
    // Q1 untied expects [H], not [QZ1]; Q tied expects both fortnights.
    Base->XiRelationAlternancePeriodeCalendrierCalendrier->SupprimerNumeros(
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->RelationsDeAlternance(q1));
    // Q needs at least one period to count as tied; an existing tie is kept as it is.
    if (!liee(q)) Periode(q, TypeDomaine::FromArray({1, 3}));
    // Copies to Q the weeks that its relations give, which must come after the tie above. Q then
    // has no fault of weeks, only the frequency set below.
    TypeAlternance aq = *Base->XiAlternance->Get(q);
    aq.DomaineAlternance =
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->DomaineAlternance(q);
    Base->XiAlternance->Modifier(q, aq);
    choix(q1, {F::QZ1});
    choix(q, {F::QZ1});
    const uint32_t utilisateur = Alternance(u"UT"_s, 0, TypeDomaine());
    choix(utilisateur, {});

    const QString test = VerifierTable<TVerificateurAlternance>(*Base, Base->XiAlternance, false);
    // The first arg call fills %1 with the number; the second fills %2 to %4 with the code, the
    // stored choice and the calculated one. For Q1 the line ends with [QZ1] against [H].
    const QString attendu = u"Frequence incorrecte pour l'alternance %1\r\n  code : %2, "
                            u"choixfrequence : %3 - choix calculé : %4"_s;
    EXPECT_TRUE(
        test.contains(attendu.arg(q1).arg(Base->XiAlternance->Get(q1)->Code, u"[QZ1]"_s, u"[H]"_s)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(
        attendu.arg(q).arg(Base->XiAlternance->Get(q)->Code, u"[QZ1]"_s, u"[QZ1,QZ2]"_s)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(attendu.arg(utilisateur).arg(u"UT"_s, u"[]"_s, u"[H]"_s)))
        << test.toStdString();

    VerifierTable<TVerificateurAlternance>(*Base, Base->XiAlternance, true);
    EXPECT_EQ(Base->XiAlternance->Get(q1)->ChoixFrequence, TypeChoixFrequencePlace{F::H});
    EXPECT_EQ(Base->XiAlternance->Get(q)->ChoixFrequence,
              (TypeChoixFrequencePlace{F::QZ1, F::QZ2}));
    EXPECT_EQ(Base->XiAlternance->Get(utilisateur)->ChoixFrequence, TypeChoixFrequencePlace{F::H});
    // Only the frequency message is ruled out here, so other messages that this setup may draw do
    // not fail the test.
    const QString apres = VerifierTable<TVerificateurAlternance>(*Base, Base->XiAlternance, false);
    EXPECT_FALSE(apres.contains(u"Frequence incorrecte"_s)) << apres.toStdString();
}

} // namespace
