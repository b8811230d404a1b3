#include "school/requetes/RequetesAlternance.h"

#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ListeDomaine.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/cours/SemaineFrequence.h"
#include "school/notation/Evolution.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/types/GenrePeriode.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Qt::StringLiterals;

namespace {
using F = TypeFrequencePlace;
using P = TypeGenrePeriode;

struct TRequetesAlternanceEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesAlternance &R = *Base->RequetesAlternance;
    TXiAlternance &Alternances = *Base->XiAlternance;
    uint32_t Annee = Base->XiPeriodeCalendrier->NumeroPeriodePredefinie();
    uint32_t Vide = Alternances.NumeroAlternancePredefinie(OCA_Vide);

    uint32_t Alternance(const QString &ACode, TypeDomaine ADomaine, TypeChoixFrequencePlace AChoix,
                        uint32_t ANumerateur = 0,
                        TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur) {
        return Alternances.Creer(TypeAlternance{0, AOrigine, ACode, ANumerateur, AChoix, ADomaine});
    }
    uint32_t Calendrier(TypeModeleCalendrier AModele = Personnalise) {
        const uint32_t rang = uint32_t(Base->XiCalendrier->NombreArticles()) + 1;
        return Base->XiCalendrier->Creer(
            TypeCalendrier{0, u"K"_s + QString::number(rang), AModele, rang});
    }
    uint32_t Periode(const QString &ALibelle, TypeDomaine ADomaine, bool ACloturee = false) {
        TypePeriodeCalendrier r;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.DomainePeriode = ADomaine;
        r.EstCloturee = ACloturee;
        return Base->XiPeriodeCalendrier->Creer(r);
    }
    uint32_t Lier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
        return Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
            TypeRelationAlternancePeriodeCalendrierCalendrier{0, OCRAPCC_Utilisateur, AAlternance,
                                                              APeriode, ACalendrier});
    }
    uint32_t Cours(uint32_t ACalendrier, TypeDomaine APotentiel) {
        return CreerCours(*Base, APotentiel,
                          [&](TypeCours &ACours) { ACours.NumeroCalendrier = ACalendrier; });
    }
};
} // namespace

// The fitting alternance: exact frequencies first, then the most frequencies in common, then
// the fewest frequencies, among the alternances of the domain linked to the course's calendar.
TEST_F(TRequetesAlternanceEssai, AlternanceDuCours) {
    const TypeDomaine partiel = Semaines(1, 20);
    // Codes give the visiting order.
    QHash<QString, uint32_t> a{{u"vide"_s, Vide}};
    a[u"A"_s] = Alternance(u"A-QZ1QZ2"_s, DomainePlein, {F::QZ1, F::QZ2});
    a[u"B"_s] = Alternance(u"B-QZ1"_s, DomainePlein, {F::QZ1});
    a[u"C"_s] = Alternance(u"C-H"_s, DomainePlein, {F::H});
    a[u"D"_s] = Alternance(u"D-HQZ2"_s, DomainePlein, {F::H, F::QZ2});
    a[u"E"_s] = Alternance(u"E-QZ2"_s, DomainePlein, {F::QZ2});
    a[u"PH"_s] = Alternance(u"P-H"_s, partiel, {F::H});
    a[u"PA"_s] = Alternance(u"P-QZ1"_s, partiel, {F::QZ1});
    const uint32_t k = Calendrier(), k2 = Calendrier(), k3 = Calendrier();
    for (const QString &c : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"PH"_s, u"PA"_s})
        Lier(a[c], Annee, 0);
    Lier(a[u"D"_s], Annee, k);
    Lier(a[u"E"_s], Annee, k);
    Lier(a[u"A"_s], Annee, k3);
    Lier(a[u"C"_s], Annee, k3);

    struct {
        P periode;
        TypeEtatCours etat;
        TypeChoixSemaine choix;
        TypeDomaine domaine;
        uint32_t calendrier;
        QString attendue;
    } const cas[] = {
        // Exact, although A comes first with one frequency in common.
        {P::SemaineA, Pose, {}, DomainePlein, 0, u"B"_s},
        {P::SemaineA, EnEchec, {}, DomainePlein, 0, u"B"_s},
        // Without an exact one, {QZ1, QZ2} beats {H}, which has nothing in common.
        {P::SemaineA, Pose, {}, DomainePlein, k3, u"A"_s},
        // E fits exactly but is not linked to calendar 0; A and D tie, the first stays.
        {P::SemaineB, Pose, {}, DomainePlein, 0, u"A"_s},
        {P::SemaineB, Pose, {}, DomainePlein, k, u"E"_s},
        {P::SemaineAB, Impose, {}, DomainePlein, 0, u"C"_s},
        // A placed course of its own weeks asks for every week.
        {P::SemaineQ, Pose, {S1}, DomainePlein, 0, u"C"_s},
        {P::SemaineQ, APoser, {S2}, DomainePlein, 0, u"A"_s},
        // D and E have one frequency in common each: E, with fewer, replaces D.
        {P::SemaineQ, APoser, {S1, S2}, DomainePlein, k, u"E"_s},
        {P::SemaineQ, APoser, {}, DomainePlein, 0, u"vide"_s},
        // A fortnight course on part of the year gets the default, whatever fits there.
        {P::SemaineA, Pose, {}, partiel, 0, u"vide"_s},
        {P::SemaineAB, Pose, {}, partiel, 0, u"PH"_s},
        {P::SemaineAB, Pose, {}, Semaines(1, 30), 0, u"vide"_s},
        {P::SemaineA, Pose, {}, DomainePlein, k2, u"vide"_s},
    };
    for (const auto &c : cas) {
        TypeCours cours;
        Base->XiCours->ValeursParDefautDe(cours);
        cours.Periode = c.periode;
        cours.Etat = c.etat;
        cours.ChoixSemaine = c.choix;
        cours.DomainePotentiel = c.domaine;
        cours.NumeroCalendrier = c.calendrier;
        EXPECT_EQ(R.NumeroAlternanceDuCours(cours), a[c.attendue])
            << int(c.periode) << " " << c.domaine.ToString().toStdString() << " " << c.calendrier;
    }

    TypeCours cours;
    Base->XiCours->ValeursParDefautDe(cours);
    cours.Periode = P::SemaineAB;
    cours.DomainePotentiel = partiel;
    EXPECT_EQ(R.NumeroAlternanceDuCoursSurDomaine(cours, DomainePlein), a[u"C"_s]);
}

TEST_F(TRequetesAlternanceEssai, AlternanceEditable) {
    const uint32_t utilisateur = Alternance(u"U"_s, DomainePlein, {F::H});
    const uint32_t q = Alternance(u"Q"_s, DomainePlein, {F::QZ1, F::QZ2}, 1, OCA_Pre_Q);
    const uint32_t t1 = Alternance(u"T1"_s, Semaines(1, 12), {F::H}, 1, OCA_PreSiTrim_T1);
    const uint32_t t23 = Alternance(u"T23"_s, Semaines(13, 36), {F::H}, 1, OCA_PreSiTrim_T23);
    const uint32_t s1 = Alternance(u"S1"_s, Semaines(1, 18), {F::H}, 1, OCA_PreSiSem_S1);
    const uint32_t hebdo = Alternance(u"X"_s, Semaines(3, 3), {F::H}, 1, OCA_Expl_Hebdo);
    struct {
        uint32_t alternance;
        bool avant, apresTrimestres, apresSemestres;
    } const cas[] = {
        {utilisateur, true, true, true},
        {Vide, false, false, false},
        {Alternances.NumeroAlternancePredefinie(OCA_Pre_H), false, false, false},
        {q, false, false, false},
        {t1, true, false, false},
        {t23, true, false, false},
        {s1, true, true, false},
        {hebdo, true, true, true},
        {9999, true, true, true},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.EstAlternanceEditable(c.alternance), c.avant) << c.alternance;
    Calendrier(Trimestriel);
    for (const auto &c : cas)
        EXPECT_EQ(R.EstAlternanceEditable(c.alternance), c.apresTrimestres) << c.alternance;
    Calendrier(Semestriel);
    for (const auto &c : cas)
        EXPECT_EQ(R.EstAlternanceEditable(c.alternance), c.apresSemestres) << c.alternance;
}

TEST_F(TRequetesAlternanceEssai, NumerateurEtPeriodesCloturees) {
    const uint32_t k = Calendrier(), k2 = Calendrier();
    // Visited first, but {H, QZ1} is not weekly.
    Lier(Alternance(u"0"_s, DomainePlein, {F::H, F::QZ1}, 7), Annee, 0);
    Lier(Alternance(u"1"_s, DomainePlein, {F::H}, 3), Annee, 0);
    Lier(Alternance(u"2"_s, DomainePlein, {F::H}, 5), Annee, k);
    Lier(Alternance(u"3"_s, Semaines(1, 10), {F::H}, 4), Annee, k);
    struct {
        TypeDomaine domaine;
        uint32_t calendrier, numerateur;
    } const cas[] = {
        {DomainePlein, 0, 3},    {DomainePlein, k, 5},  {Semaines(1, 10), k, 4},
        {Semaines(1, 10), 0, 0}, {DomainePlein, k2, 0}, {Semaines(1, 11), k, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.NumerateurAlternanceHebdomadaire(c.domaine, c.calendrier), c.numerateur)
            << c.domaine.ToString().toStdString() << " " << c.calendrier;

    const uint32_t close = Periode(u"Close"_s, Semaines(1, 5), true);
    const uint32_t ouverte = Periode(u"Ouverte"_s, Semaines(6, 10));
    const uint32_t surClose = Alternance(u"C"_s, Semaines(1, 10), {F::H});
    const uint32_t surOuverte = Alternance(u"O"_s, Semaines(6, 10), {F::H});
    Lier(surClose, ouverte, k);
    Lier(surClose, close, k2);
    Lier(surOuverte, ouverte, k);
    EXPECT_TRUE(R.EstAlternanceSurPeriodeCloturee(surClose));
    EXPECT_FALSE(R.EstAlternanceSurPeriodeCloturee(surOuverte));
    EXPECT_FALSE(R.EstAlternanceSurPeriodeCloturee(9999));
}

TEST_F(TRequetesAlternanceEssai, PeriodesDesCours) {
    const uint32_t k = Calendrier(), k2 = Calendrier();
    const uint32_t t1 = Periode(u"T1"_s, Semaines(1, 12), true);
    const uint32_t t2 = Periode(u"T2"_s, Semaines(13, 24));
    const uint32_t t3 = Periode(u"T3"_s, Semaines(25, 36), true);
    const uint32_t autre = Periode(u"Autre"_s, Semaines(1, 3), true);
    for (const uint32_t p : {Annee, t1, t2, t3}) Lier(Vide, p, k);
    Lier(Vide, autre, k2);
    const uint32_t large = Cours(k, Semaines(10, 30)), etroit = Cours(k, Semaines(13, 20));
    const uint32_t ailleurs = Cours(k2, Semaines(1, 5));

    struct {
        uint32_t cours;
        bool filtre;
        TypeDomaine domaine;
        QList<TypeDomaine> attendus;
    } const cas[] = {
        {large, false, {}, {DomainePlein, Semaines(1, 12), Semaines(13, 24), Semaines(25, 36)}},
        {etroit, false, {}, {DomainePlein, Semaines(13, 24)}},
        // The filter leaves out the whole year, and the periods outside the domain.
        {large, true, Semaines(1, 13), {Semaines(1, 12), Semaines(13, 24)}},
        {large, true, Semaines(40, 50), {}},
        {9999, false, {}, {}},
    };
    for (const auto &c : cas) {
        TypeListeDomaine domaines{Semaines(60, 60)};
        R.DomainesDesPeriodesDuCours(domaines, c.cours, c.filtre, c.domaine);
        EXPECT_EQ(domaines.Items(), c.attendus) << c.cours << " " << c.filtre;
    }

    const uint32_t cours[] = {large, 9999, ailleurs, etroit};
    struct {
        int32_t dernier;
        TypeEnsembleCardinal attendues;
    } const clotures[] = {
        {0, {t1, t3}}, {1, {t1, t3}}, {2, {t1, t3, autre}}, {40, {t1, t3, autre}}, {-1, {}},
    };
    for (const auto &c : clotures) {
        TypeEnsembleCardinal periodes{9999};
        R.PeriodesClotureesDesCours(periodes, cours, c.dernier);
        EXPECT_EQ(periodes, c.attendues) << c.dernier;
    }
    TypeEnsembleCardinal periodes;
    R.PeriodesClotureesDesCours(periodes, std::span<const uint32_t>(&etroit, 1), 0);
    EXPECT_TRUE(periodes.IsEmpty());
}

// The whole year in the default calendar holds the empty alternance alone at start.
TEST_F(TRequetesAlternanceEssai, AlternanceDeLaPeriode) {
    TXiRelationAlternancePeriodeCalendrierCalendrier &liens =
        *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t k = Calendrier();
    const uint32_t t1 = Periode(u"T1"_s, Semaines(1, 12)), t2 = Periode(u"T2"_s, Semaines(13, 24));
    const uint32_t x1 = Alternance(u"X1"_s, Semaines(1, 12), {F::H});
    const uint32_t x2 = Alternance(u"X2"_s, Semaines(1, 12), {F::QZ1});
    const uint32_t y = Alternance(u"Y"_s, Semaines(13, 24), {F::H});
    const uint32_t hebdomadaire = Alternances.NumeroAlternancePredefinie(OCA_Pre_H);
    EXPECT_EQ(R.AlternanceDeLaPeriode(t1, k), Vide);
    Lier(y, t2, k);
    EXPECT_EQ(R.AlternanceDeLaPeriode(t2, k), y);
    Lier(x1, t1, k);
    Lier(x2, t1, k);
    // Two against one.
    EXPECT_EQ(R.AlternanceDeLaPeriode(t1, k), hebdomadaire);
    // Two against two: x1 above the empty alternance.
    const uint32_t z1 = Lier(Alternance(u"Z1"_s, DomainePlein, {F::H}), Annee, 0);
    EXPECT_EQ(R.AlternanceDeLaPeriode(t1, k), hebdomadaire);
    const uint32_t n = liens.NumeroRelationPredefinie();
    TypeRelationAlternancePeriodeCalendrierCalendrier predefinie = *liens.Get(n);
    predefinie.NumeroCalendrier = k;
    predefinie.NumeroPeriodeCalendrier = t2;
    liens.Modifier(n, predefinie);
    // Two against one, then two against two with a greater first number on the year's side.
    EXPECT_EQ(R.AlternanceDeLaPeriode(t1, k), hebdomadaire);
    const uint32_t z2 = Lier(Alternance(u"Z2"_s, DomainePlein, {F::QZ2}), Annee, 0);
    EXPECT_EQ(R.AlternanceDeLaPeriode(t1, k), 0u);
    liens.Supprimer({z1, z2});
    EXPECT_EQ(R.AlternanceDeLaPeriode(t1, k), Vide);
}
