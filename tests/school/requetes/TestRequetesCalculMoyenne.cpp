#include "school/requetes/RequetesCalculMoyenne.h"

#include "school/requetes/MoyennesEssai.h"

#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/enseignements/GenreService.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/notation/TableauDeNotes.h"
#include "school/parametres/ParametresNotation.h"
#include "school/types/GenreNotation.h"
#include "school/types/GenreRessource.h"
#include "school/types/Note.h"
#include "school/types/OptionsImpressionService.h"
#include "school/types/TypesNotation.h"

#include <gtest/gtest.h>

namespace {

// Homework dates inside each trimester.
struct TMoyennesServiceEssai : TMoyennesEssai {
    TDateTime J1 = J(2018, 9, 5), J2 = J(2018, 9, 12), J3 = J(2018, 9, 19);
};

TEST_F(TMoyennesServiceEssai, Baremes) {
    EXPECT_EQ(C->BaremeDeNiveau(0), 1.0);
    EXPECT_EQ(C->BaremeDeNiveau(9999), 1.0);
    EXPECT_EQ(C->BaremeDeNiveau(Niveau), 20.0);
    EXPECT_EQ(C->BaremeDeClasse(A), 20.0);
    EXPECT_EQ(C->BaremeDeClasse(9999), 1.0);
    EXPECT_TRUE(MemeNote(C->BaremeParDefaut(), Base->ParametresSelonPays.BaremeNotationParDefaut));
    Base->ParametresNotation->SetInvPrecisionNotation(10);
    EXPECT_EQ(C->GetInvPrecisionNotation(), 10);
}

TEST_F(TMoyennesServiceEssai, QuatreMoyennes) {
    Note(Devoir(MathsA, T1, J1, 1), Anne, 12);
    Note(Devoir(MathsA, T1, J1, 3), Anne, 16);
    Note(Devoir(MathsA, T1, J1, 1, 10), Anne, 5); // 5 points out of 10
    Note(Devoir(MathsA, T2, J2), Anne, 2);        // another trimester
    Deliberee(Anne, T1, MathsA, 13.5);
    const TMoyennes m = Moyennes(Anne, MathsA, T1);
    EXPECT_TRUE(MemeNote(m.Bareme, 20));
    EXPECT_TRUE(MemeNote(m.Brute, 13.2));  // 33 / 50 without coefficients
    EXPECT_TRUE(MemeNote(m.Nette, 14.44)); // 65 / 90, to the hundredth
    EXPECT_TRUE(MemeNote(m.Deliberee, 13.5));
    EXPECT_TRUE(MemeNote(m.Hyper, NoteVide)); // no hyper-note asked

    // The pupil's bonus in the service is added to the net average, capped at the scale.
    const uint32_t reglage =
        Parametrer(T1, MathsA, [](TypeRelationPeriodeNotationService &r) { r.AvecBonus = true; });
    const uint32_t bonus =
        Base->XiRelationEleveService->Creer(TypeRelationEleveService{0, Anne, reglage, 2});
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Nette, 16.44));
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Brute, 13.2));
    TypeRelationEleveService r = *Base->XiRelationEleveService->Get(bonus);
    r.Bonus = 9;
    Base->XiRelationEleveService->Modifier(bonus, r);
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Nette, 20));
}

TEST_F(TMoyennesServiceEssai, AnnotationsCompteesZero) {
    // The annotation counts 0, beside 12/20 or alone.
    const struct {
        const char *cas;
        TypeNote annotation;
        bool avecDouze;
        TypeNote attendue;
    } cas[] = {
        {"absent compté zéro et 12", NoteAbsentZero, true, 6},
        {"absent compté zéro seul", NoteAbsentZero, false, 0},
        {"non rendu compté zéro et 12", NoteNonRenduZero, true, 6},
        {"non rendu compté zéro seul", NoteNonRenduZero, false, 0},
    };
    for (const auto &c : cas) {
        Base->XiNoteDEleve->Vider();
        Note(Devoir(MathsA, T1, J1), Anne, c.annotation);
        if (c.avecDouze) Note(Devoir(MathsA, T1, J1), Anne, 12);
        const TMoyennes m = Moyennes(Anne, MathsA, T1);
        EXPECT_TRUE(MemeNote(m.Brute, c.attendue)) << c.cas;
        EXPECT_TRUE(MemeNote(m.Nette, c.attendue)) << c.cas;
    }
}

TEST_F(TMoyennesServiceEssai, EleveHorsDuService) {
    Note(Devoir(MathsA, T1, J1), Emma, 12);
    const TMoyennes emma = Moyennes(Emma, MathsA, T1);
    for (const TypeNote n : {emma.Brute, emma.Nette, emma.Hyper, emma.Deliberee})
        EXPECT_TRUE(MemeNote(n, NoteVide));
    EXPECT_TRUE(MemeNote(emma.Bareme, C->BaremeParDefaut()));
    // Bruno leaves 6A after the first trimester: in the third he still gets 6A's scale.
    const TMoyennes bruno = Moyennes(Bruno, MathsA, T3);
    EXPECT_TRUE(MemeNote(bruno.Nette, NoteVide));
    EXPECT_EQ(bruno.Bareme, 20.0);
}

TEST_F(TMoyennesServiceEssai, DevoirsRetenus) {
    const uint32_t publie =
        Devoir(MathsA, T1, J1, 1, 20, [&](TypeDevoir &d) { d.DatePublication = J(2018, 9, 6); });
    const uint32_t tardif =
        Devoir(MathsA, T1, J1, 1, 20, [&](TypeDevoir &d) { d.DatePublication = J(2018, 9, 20); });
    Note(publie, Anne, 10);
    Note(tardif, Anne, 20);
    const struct {
        const char *cas;
        TDateTime limite;
        TypeNote attendue;
    } cas[] = {
        {"sans limite", 0, 15},
        {"limite après les deux", J(2018, 9, 21), 15},
        {"limite entre les deux", J(2018, 9, 10), 10},
    };
    for (const auto &c : cas)
        EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1, SansHyperNote, c.limite).Nette, c.attendue))
            << c.cas;
    // The list: most recent first, or chronological; its copy is the brute table.
    const uint32_t ancien = Devoir(MathsA, T1, J(2018, 9, 3));
    const uint32_t recent = Devoir(MathsA, T1, J(2018, 9, 7));
    Note(ancien, Anne, 1);
    Note(recent, Anne, 7);
    const TMoyennes decroissant = Moyennes(Anne, MathsA, T1, SansHyperNote, 0, true, false);
    ASSERT_EQ(decroissant.Liste.Liste().Count(), 4);
    EXPECT_EQ(decroissant.Liste.Liste().GetItem(0).Note, 7.0);
    EXPECT_EQ(decroissant.Liste.Liste().GetItem(3).Note, 1.0);
    const TMoyennes croissant = Moyennes(Anne, MathsA, T1, SansHyperNote, 0, true, true);
    EXPECT_EQ(croissant.Liste.Liste().GetItem(0).Note, 1.0);
    EXPECT_EQ(croissant.Liste.Liste().GetItem(3).Note, 7.0);
    // Without the list, the list given is left as it was.
    EXPECT_EQ(Moyennes(Anne, MathsA, T1).Liste.Liste().Count(), 0);
}

TEST_F(TMoyennesServiceEssai, ServiceDeGroupeCompteUneFoisLeDevoir) {
    // One homework linked to both class parts, reached through the group service.
    const uint32_t devoir = Devoir(EspA, T1, J1);
    Lien(devoir, EspB, T1);
    Note(devoir, Anne, 14);
    Note(devoir, Chloe, 8);
    const TMoyennes anne = Moyennes(Anne, EspG, T1, SansHyperNote, 0, true);
    EXPECT_EQ(anne.Liste.Liste().Count(), 1);
    EXPECT_TRUE(MemeNote(anne.Nette, 14));
    EXPECT_TRUE(MemeNote(Moyennes(Chloe, EspG, T1).Nette, 8));
    // Bruno's homework of 6A in the second trimester is not his: he is then in 6B.
    Note(Devoir(EspA, T2, J2), Bruno, 20);
    EXPECT_TRUE(MemeNote(Moyennes(Bruno, EspG, T2).Nette, NoteVide));
}

TEST_F(TMoyennesServiceEssai, ServicesRattaches) {
    // A German service of 6A attached to Anne's MATHS, with an oral sub-subject.
    const uint32_t matiere = Matiere(QStringLiteral("ALL"));
    const uint32_t allemand = Service(GS_Matiere, matiere, A, 0);
    Rattacher(allemand, MathsA);
    const uint32_t oral =
        Service(GS_SousMatiere, SousMatiere(matiere, QStringLiteral("ORAL")), A, 0, allemand);
    // With services attached, the MATHS service's own homework gives way to theirs.
    Note(Devoir(MathsA, T1, J1), Anne, 10);
    Note(Devoir(oral, T1, J1), Anne, 16);
    Note(Devoir(allemand, T1, J1), Anne, 6);
    const struct {
        const char *cas;
        bool sousServices, rattaches;
        TypeNote attendue;
    } cas[] = {
        {"avec les rattachés et leurs sous-services", true, true, 11},
        {"rattachés sans leurs sous-services", false, true, 6},
        {"sans les rattachés", true, false, 10},
    };
    for (const auto &c : cas) {
        TMoyennes m;
        C->CalculerMoyennesEleveDansService(Anne, MathsA, P.FiltreDePeriode(2, T1, Debut, Fin), 0,
                                            0, 0, c.sousServices, c.rattaches, SansHyperNote, false,
                                            false, false, m.Brute, m.Nette, m.Hyper, m.Deliberee,
                                            m.Bareme, m.Liste);
        EXPECT_TRUE(MemeNote(m.Nette, c.attendue)) << c.cas;
    }
}

TEST_F(TMoyennesServiceEssai, SousServices) {
    const uint32_t algebre = SousMatiere(Maths, QStringLiteral("ALG"));
    const uint32_t geometrie = SousMatiere(Maths, QStringLiteral("GEO"));
    const uint32_t alg = Service(GS_SousMatiere, algebre, A, 0, MathsA);
    const uint32_t geo = Service(GS_SousMatiere, geometrie, A, 0, MathsA);
    Note(Devoir(MathsA, T1, J1), Anne, 2); // the subject service's own homework
    Note(Devoir(alg, T1, J1, 1), Anne, 10);
    Note(Devoir(alg, T1, J1, 1), Anne, 12);
    Note(Devoir(geo, T1, J1, 2), Anne, 20);
    // Averaged from the sub-services' homework only.
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Nette, (10 + 12 + 40) / 4.0));
    // By sub-subject: each sub-subject's average once, with its own coefficient.
    Parametrer(T1, MathsA,
               [](TypeRelationPeriodeNotationService &r) { r.MoyenneParSousMatiere = true; });
    Parametrer(T1, alg, [](TypeRelationPeriodeNotationService &r) { r.CoefficientService = 3; });
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Nette, (11 * 3 + 20) / 4.0));
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Brute, (11 + 20) / 2.0));
    // With neither sub-service active, the subject service's own homework counts.
    Base->XiRelationPeriodeNotationService->Vider();
    Parametrer(T1, alg, [](TypeRelationPeriodeNotationService &r) { r.PeriodeActive = false; });
    Parametrer(T1, geo, [](TypeRelationPeriodeNotationService &r) { r.PeriodeActive = false; });
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Nette, 2));
}

TEST_F(TMoyennesServiceEssai, CoefficientsDesSousMatieresEtNotesExtremes) {
    const uint32_t alg =
        Service(GS_SousMatiere, SousMatiere(Maths, QStringLiteral("ALG")), A, 0, MathsA);
    const uint32_t geo =
        Service(GS_SousMatiere, SousMatiere(Maths, QStringLiteral("GEO")), A, 0, MathsA);
    const uint32_t reglageMaths = Parametrer(
        T1, MathsA, [](TypeRelationPeriodeNotationService &r) { r.MoyenneParSousMatiere = true; });
    const uint32_t reglageAlg = Parametrer(T1, alg, [](TypeRelationPeriodeNotationService &r) {
        r.CoefficientService = 0;
        r.CoefficientNoteHaute = 0; // the highest mark of the sub-subject leaves it
    });
    Note(Devoir(alg, T1, J1), Anne, 8);
    Note(Devoir(alg, T1, J1), Anne, 18);
    // A sole row of coefficient 0 still gives the average, its highest mark set aside.
    const uint32_t matiereSeule = Matiere(QStringLiteral("SEUL"));
    const uint32_t seul = Service(GS_Matiere, matiereSeule, A, 0);
    const uint32_t sousSeul =
        Service(GS_SousMatiere, SousMatiere(matiereSeule, QStringLiteral("S1")), A, 0, seul);
    Parametrer(T1, seul,
               [](TypeRelationPeriodeNotationService &r) { r.MoyenneParSousMatiere = true; });
    Parametrer(T1, sousSeul,
               [](TypeRelationPeriodeNotationService &r) { r.CoefficientService = 0; });
    Note(Devoir(sousSeul, T1, J1), Anne, 9);
    EXPECT_TRUE(MemeNote(Moyennes(Anne, seul, T1).Nette, 9));
    // With two rows, the row of coefficient 0 takes no part in the net average.
    Note(Devoir(geo, T1, J1), Anne, 14);
    const TMoyennes m = Moyennes(Anne, MathsA, T1);
    EXPECT_TRUE(MemeNote(m.Nette, 14));
    EXPECT_TRUE(MemeNote(m.Brute, (13 + 14) / 2.0));

    const auto modifier = [&](uint32_t AReglage,
                              const std::function<void(TypeRelationPeriodeNotationService &)> &AM) {
        TypeRelationPeriodeNotationService r =
            *Base->XiRelationPeriodeNotationService->Get(AReglage);
        AM(r);
        Base->XiRelationPeriodeNotationService->Modifier(AReglage, r);
    };
    // Weighed 2, the algebra row shows its average without its highest mark: 8, not 13.
    modifier(reglageAlg, [](TypeRelationPeriodeNotationService &r) { r.CoefficientService = 2; });
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Nette, (8 * 2 + 14) / 3.0));
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Brute, (13 + 14) / 2.0));
    // The subject service's own extreme-mark coefficients do not act on the sub-subject rows
    // over the whole: its highest row (14) and lowest (8) stay in.
    modifier(reglageMaths, [](TypeRelationPeriodeNotationService &r) {
        r.CoefficientNoteHaute = 0;
        r.CoefficientNoteBasse = 0;
    });
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Nette, (8 * 2 + 14) / 3.0));
    // Not averaged by sub-subject, they act on the whole: the lowest (8) and highest (18)
    // marks of all leave it.
    modifier(reglageMaths,
             [](TypeRelationPeriodeNotationService &r) { r.MoyenneParSousMatiere = false; });
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1).Nette, 14));
}

TEST_F(TMoyennesServiceEssai, HyperNotes) {
    // The homework's average 10 with deviations 2; its teacher's results 10 ± 2, the others'
    // 14 ± 2: 12 becomes 16 against each other teacher.
    const uint32_t devoir = Devoir(MathsA, T1, J1, 1, 20, [](TypeDevoir &d) {
        d.Moyenne = 10;
        d.EcartSup = d.EcartInf = 2;
    });
    Note(devoir, Anne, 12);
    Reference(Prof, Niveau, 10, 2, 2);
    EXPECT_TRUE(MemeNote(C->HyperNoteDuDevoir(devoir, 12, SurUnNiveau), 12)); // no one else
    EXPECT_TRUE(MemeNote(C->HyperNoteDuDevoir(devoir, NoteAbsent, SurUnNiveau), NoteAbsent));

    TypeNiveau n;
    Base->XiNiveau->ValeursParDefautDe(n);
    n.Libelle = QStringLiteral("Cinquième essai");
    const uint32_t autreNiveau = Base->XiNiveau->Creer(n);
    const uint32_t p2 = Professeur(QStringLiteral("P2"));
    // Two rows of one teacher make one group: (14·1 + 14·3) / 4.
    Reference(p2, Niveau, 14, 2, 1);
    Reference(p2, autreNiveau, 14, 2, 3);
    const uint32_t sansPoids = Professeur(QStringLiteral("P0"));
    Reference(sansPoids, Niveau, 0, 0, 0); // takes no part
    EXPECT_TRUE(MemeNote(C->HyperNoteDuDevoir(devoir, 12, SurUnNiveau), (16 + 2 * 12) / 3.0));
    EXPECT_TRUE(MemeNote(C->HyperNoteDuDevoir(devoir, 12, SurLEtablissement), (16 + 2 * 12) / 3.0));
    EXPECT_TRUE(MemeNote(C->HyperNoteDuDevoir(devoir, 12, SansHyperNote), 12));

    // Another teacher on the other level only counts over the establishment.
    Reference(Professeur(QStringLiteral("P3")), autreNiveau, 14, 2);
    EXPECT_TRUE(MemeNote(C->HyperNoteDuDevoir(devoir, 12, SurUnNiveau), (16 + 2 * 12) / 3.0));
    EXPECT_TRUE(
        MemeNote(C->HyperNoteDuDevoir(devoir, 12, SurLEtablissement), (32 + 1.75 * 12) / 3.75));
    // Five others in all: the mark weighs as each of them.
    for (const char *nom : {"P4", "P5", "P6"})
        Reference(Professeur(QString::fromLatin1(nom)), Niveau, 14, 2);
    EXPECT_TRUE(MemeNote(C->HyperNoteDuDevoir(devoir, 12, SurLEtablissement), (5 * 16 + 12) / 6.0));

    // The hyper average of the pupil in the service.
    EXPECT_TRUE(MemeNote(Moyennes(Anne, MathsA, T1, SurUnNiveau).Hyper,
                         C->ArrondirNote((4 * 16 + 12 * 1.25) / 5.25)));
}

TEST_F(TMoyennesServiceEssai, MoyennesAnnuelles) {
    Notation(A, TypeGenreNotation::Trimestrielle);
    Note(Devoir(MathsA, T1, J1), Anne, 10);
    Note(Devoir(MathsA, T2, J2), Anne, 16);
    Note(Devoir(MathsA, T3, J3), Anne, 13);
    Deliberee(Anne, T1, MathsA, 10);
    Deliberee(Anne, T2, MathsA, 16);
    Deliberee(Anne, T3, MathsA, 13);
    Ligne(A, T2, [](TypeRelationPeriodeNotationClasse &r) { r.Coefficient = 2; });
    const auto annuelles = [&](bool ACloturees, TypeGenreHyperNote AHyper) {
        TMoyennes m;
        TypeTableauDeNotes nettes;
        C->CalculerMoyennesAnnuellesEleveService(
            Anne, MathsA, TypeGenreNotation::Aucun, 0, A, 0, ACloturees, AHyper, true, false, true,
            m.Brute, m.Nette, m.Hyper, m.Deliberee, m.Bareme, nettes, m.Liste);
        return m;
    };
    // Without teachers' references a hyper-note is the mark itself: the hyper yearly average
    // weighs the trimesters as the net one does.
    const auto hyper = [](TypeGenreHyperNote AHyper, TypeNote AAttendue) {
        return AHyper == SansHyperNote ? NoteVide : AAttendue;
    };
    const TypeGenreHyperNote genres[] = {SansHyperNote, SurUnNiveau};
    for (const TypeGenreHyperNote g : genres) {
        const TMoyennes m = annuelles(false, g);
        EXPECT_TRUE(MemeNote(m.Brute, 13)) << int(g); // no period coefficient
        EXPECT_TRUE(MemeNote(m.Nette, (10 + 32 + 13) / 4.0))
            << int(g); // the second trimester twice
        EXPECT_TRUE(MemeNote(m.Deliberee, (10 + 32 + 13) / 4.0)) << int(g);
        EXPECT_TRUE(MemeNote(m.Hyper, hyper(g, (10 + 32 + 13) / 4.0))) << int(g);
        ASSERT_EQ(m.Liste.Liste().Count(), 3);
        EXPECT_EQ(m.Liste.Liste().GetItem(0).Note, 13.0); // the last trimester first
    }
    // Closed periods only, when the notation block allows it: T2 is not closed.
    Base->XiRelationPeriodeNotationClasse->Vider();
    Ligne(A, T1, [](TypeRelationPeriodeNotationClasse &r) { r.NoteCloturee = true; });
    Ligne(A, T3, [](TypeRelationPeriodeNotationClasse &r) { r.NoteCloturee = true; });
    for (const TypeGenreHyperNote g : genres) // the option alone changes nothing
        EXPECT_TRUE(MemeNote(annuelles(true, g).Nette, 13)) << int(g);
    Base->ParametresNotation->SetCalculerMoyAnnuelleSurPeriodesCloturees(true);
    for (const TypeGenreHyperNote g : genres) {
        const TMoyennes m = annuelles(true, g);
        EXPECT_TRUE(MemeNote(m.Nette, 11.5)) << int(g);
        EXPECT_TRUE(MemeNote(m.Brute, 11.5)) << int(g);
        EXPECT_TRUE(MemeNote(m.Deliberee, 11.5)) << int(g);
        EXPECT_TRUE(MemeNote(m.Hyper, hyper(g, 11.5))) << int(g);
    }

    // A class graded over the year: the continuous period alone.
    TypeNote b, n, h, d;
    Notation(B, TypeGenreNotation::Annuelle);
    Note(Devoir(MathsB, PC, J2), Chloe, 9);
    C->MoyennesAnnuellesEleveService(Chloe, MathsB, TypeGenreNotation::Aucun, 0, B, SansHyperNote,
                                     b, n, h, d);
    EXPECT_TRUE(MemeNote(n, 9));
}

} // namespace
