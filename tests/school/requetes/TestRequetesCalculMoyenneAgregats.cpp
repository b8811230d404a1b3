/*
 * Checks the averages that are built over several services at once: over a chosen list, over a
 * meta-subject for a pupil or a class, and the general average of a trimester or a year. The
 * fixture adds one ordinary and two optional services of 6A to those of its base, and each test
 * enters marks, then calls the calculator, which answers through output parameters. Settings made
 * midway, such as a coefficient or a rounding, stay in force for the rest of that test, so the
 * order of the steps decides the expected numbers. The last test builds a calculator of its own in
 * order to supply the skill results itself.
 */
#include "school/requetes/RequetesCalculMoyenne.h"

#include "school/requetes/MoyennesEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Coefficient.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/familles/RelationEleveJeuCoefficient.h"
#include "school/notation/Devoir.h"
#include "school/notation/InfosAcquisitions.h"
#include "school/notation/MoyenneEleveSaisie.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/OrigineCreationNiveauDAcquisition.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresNotation.h"
#include "school/requetes/RequetesCoefficient.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/types/GenreNotation.h"
#include "school/types/Note.h"
#include "school/types/OptionsImpressionService.h"
#include "school/types/PeriodeDeNotation.h"
#include "school/types/TypesBrevet.h"
#include "school/types/TypesNotation.h"
#include "school/types/VoeuRencontre.h"

#include <gtest/gtest.h>

namespace {

// Anne's services in 6A: MATHS, FR and two optional subjects, each with one mark in the
// first trimester.
struct TMoyennesAgregeesEssai : TMoyennesEssai {
    TDateTime J1 = J(2018, 9, 5);
    uint32_t Francais = 0, FrA = 0, Latin = 0, LatA = 0, Grec = 0, GrecA = 0;

    void SetUp() override {
        // Must run first: the lines below use the meta-subject and the class that the base fixture
        // sets up.
        TMoyennesEssai::SetUp();
        Francais = Matiere(QStringLiteral("FR"), Meta);
        FrA = Service(GS_Matiere, Francais, A, 0);
        // Latin and Greek are created without the meta-subject that MATHS and FR share, so their
        // marks must not reach a meta-subject average.
        Latin = Matiere(QStringLiteral("LAT"));
        LatA = Facultatif(Service(GS_Matiere, Latin, A, 0));
        Grec = Matiere(QStringLiteral("GREC"));
        GrecA = Facultatif(Service(GS_Matiere, Grec, A, 0));
    }
    // Edits a copy of the service, stores it back and returns the same number, so that it can wrap
    // the creating call in SetUp.
    uint32_t Facultatif(uint32_t AService) {
        TypeService s = *S->Get(AService);
        s.Facultatif = true;
        S->Modifier(AService, s);
        return AService;
    }
    // The coefficient holds for one subject in one class and for T1 only, the period that
    // Trimestre1 filters on.
    void CoefficientGeneral(uint32_t AMatiere, uint32_t AClasse, TypeCoefficient ACoefficient) {
        Base->XiCoefficientGeneral->Creer(
            TypeCoefficientGeneral{0, AMatiere, 0, 0, AClasse, T1, ACoefficient});
    }
    TypeFiltrePeriodeNotation Trimestre1() const { return P.FiltreDePeriode(2, T1, Debut, Fin); }
    // Gathers the five output parameters in one value, so that a test can compare the net and the
    // raw average of the same call.
    TMoyennes SurServices(std::initializer_list<uint32_t> AServices) const {
        TMoyennes m;
        const std::vector<uint32_t> services(AServices);
        C->MoyennesEleveDansServices(Anne, services, Trimestre1(), TypeGenreNotation::Aucun, 0, 0,
                                     0, false, SansHyperNote, PasDArrondi, m.Brute, m.Nette,
                                     m.Hyper, m.Deliberee, m.Bareme);
        return m;
    }
};

TEST_F(TMoyennesAgregeesEssai, MoyennesSurDesServices) {
    Note(Devoir(MathsA, T1, J1), Anne, 10);
    Note(Devoir(FrA, T1, J1), Anne, 14);
    Note(Devoir(LatA, T1, J1), Anne, 12);
    Note(Devoir(GrecA, T1, J1), Anne, 9);
    const uint32_t matiereHistoire = Matiere(QStringLiteral("HIST"));
    const uint32_t histoire = Service(GS_Matiere, matiereHistoire, A, 0);
    // The sub-service hangs from the HIST service, which has no mark itself and is not passed to
    // the calculation.
    const uint32_t sousMatiere = Service(
        GS_SousMatiere, SousMatiere(matiereHistoire, QStringLiteral("GEO")), A, 0, histoire);
    Note(Devoir(sousMatiere, T1, J1), Anne, 20);
    // The raw average is the plain mean of the services, while in the net one an optional mark
    // only adds its points above 10. With LAT at 12, net is (10 + 14 + 2) / 2 = 13 and raw is (10
    // + 14 + 12) / 3 = 12. With GREC at 9, net stays at 12 and raw falls to 33 / 3 = 11. When all
    // the services are optional they count as ordinary ones: (12 + 9) / 2 = 10.5.
    const struct {
        const char *cas;
        std::initializer_list<uint32_t> services;
        TypeNote nette, brute;
    } cas[] = {
        {"ordinaires", {MathsA, FrA}, 12, 12},
        {"une facultative de 12 ajoute 2 points", {MathsA, FrA, LatA}, 13, 12},
        {"une facultative de 9 n'ajoute rien", {MathsA, FrA, GrecA}, 12, 11},
        {"que des facultatives: ordinaires", {LatA, GrecA}, 10.5, 10.5},
        {"un sous-service ne compte pas", {MathsA, sousMatiere}, 10, 10},
    };
    for (const auto &c : cas) {
        const TMoyennes m = SurServices(c.services);
        EXPECT_TRUE(MemeNote(m.Nette, c.nette)) << c.cas;
        EXPECT_TRUE(MemeNote(m.Brute, c.brute)) << c.cas;
        EXPECT_EQ(m.Bareme, 20.0) << c.cas;
    }
    // An empty list gives the empty note, not 0, which would be a real mark.
    EXPECT_TRUE(MemeNote(SurServices({}).Nette, NoteVide));
    // A coefficient of 0 sets FR aside in the weighted averages only.
    CoefficientGeneral(Francais, A, 0);
    const TMoyennes m = SurServices({MathsA, FrA});
    EXPECT_TRUE(MemeNote(m.Nette, 10));
    EXPECT_TRUE(MemeNote(m.Brute, 12));
}

TEST_F(TMoyennesAgregeesEssai, MoyennesDeMetaMatiereEtDeClasse) {
    TypeNote b, n, h, d, bareme;
    C->MoyennesClasseDansMetaMatiere(A, Meta, Trimestre1(), 0, 0, false, SansHyperNote, b, n, h);
    for (const TypeNote x : {b, n, h}) EXPECT_TRUE(MemeNote(x, NoteVide)); // no average at all
    Note(Devoir(MathsA, T1, J1), Anne, 10);
    Note(Devoir(FrA, T1, J1), Anne, 14);
    Note(Devoir(MathsA, T1, J1), Bruno, 18);
    // Were it counted as an ordinary mark, Anne's average would be 44 / 3, about 14.67, instead of
    // 12.
    Note(Devoir(LatA, T1, J1), Anne, 20); // outside the meta-subject
    C->MoyennesEleveDansMetaMatiere(Anne, Meta, Trimestre1(), TypeGenreNotation::Aucun, 0, 0, 0,
                                    false, SansHyperNote, b, n, h, d, bareme);
    EXPECT_TRUE(MemeNote(n, 12));
    // The plain mean of Anne's 12 and Bruno's 18 (his FR average is empty).
    C->MoyennesClasseDansMetaMatiere(A, Meta, Trimestre1(), 0, 0, false, SansHyperNote, b, n, h);
    // The class average is taken over the pupils' averages, not over their marks: pooling 10, 14
    // and 18 would give 14 instead of (12 + 18) / 2 = 15.
    EXPECT_TRUE(MemeNote(n, 15));
    EXPECT_TRUE(MemeNote(b, 15));
    EXPECT_TRUE(MemeNote(h, NoteVide));
    // Class 0 stands for no class and gives the empty note; it does not widen the average to all
    // the classes.
    C->MoyennesClasseDansMetaMatiere(0, Meta, Trimestre1(), 0, 0, false, SansHyperNote, b, n, h);
    EXPECT_TRUE(MemeNote(n, NoteVide));
    // Over the year, the continuous period of a class graded yearly; 6B's other pupils have
    // no average.
    Notation(B, TypeGenreNotation::Annuelle);
    // The mark goes on the continuous period PC, which is the one a yearly graded class is
    // averaged on.
    Note(Devoir(MathsB, PC, J(2018, 9, 12)), Chloe, 4);
    C->MoyenneAnnuelleClasseDansMetaMatiere(B, Meta, 0, false, n);
    EXPECT_TRUE(MemeNote(n, 4));
}

TEST_F(TMoyennesAgregeesEssai, MoyenneGenerale) {
    Note(Devoir(MathsA, T1, J1), Anne, 11);
    Note(Devoir(FrA, T1, J1), Anne, 14);
    Note(Devoir(GrecA, T1, J1), Anne, 9);
    CoefficientGeneral(Francais, A, 3);
    // This rounding belongs to the row of 6A for T1 and is in place before the first call, so the
    // unrounded 13.25 below shows that the row is ignored when class 0 is passed.
    Ligne(A, T1, [](TypeRelationPeriodeNotationClasse &r) { r.Arrondi = DemiPointSuperieur; });
    TypeNote moyenne, bareme;
    // (11 + 3 × 14) / 4, the optional 9 adding nothing; the class's rounding only when the
    // class is given.
    C->MoyenneGeneraleEleve(Anne, Trimestre1(), TypeGenreNotation::Aucun, 0, 0, 0, false, moyenne,
                            bareme);
    EXPECT_TRUE(MemeNote(moyenne, 13.25));
    EXPECT_EQ(bareme, 20.0);
    C->MoyenneGeneraleEleve(Anne, Trimestre1(), TypeGenreNotation::Aucun, 0, A, 0, false, moyenne,
                            bareme);
    EXPECT_TRUE(MemeNote(moyenne, 13.5));
    C->MoyenneGeneraleEleve(Anne, Trimestre1(), TypeGenreNotation::Aucun, 0, B, 0, false, moyenne,
                            bareme);
    EXPECT_TRUE(MemeNote(moyenne, NoteVide)); // none of her services is 6B's

    // A group service of 6A attached to another service shows no row of its own: its 20
    // stays out, where a plain group service's counts.
    const uint32_t allemand = Service(GS_Matiere, Matiere(QStringLiteral("ALL")), A, G);
    // This subject has no general coefficient and weighs 1, so the total becomes 11 + 42 + 20 = 73
    // over 5, that is 14.6.
    Note(Devoir(allemand, T1, J1), Anne, 20);
    C->MoyenneGeneraleEleve(Anne, Trimestre1(), TypeGenreNotation::Aucun, 0, 0, 0, false, moyenne,
                            bareme);
    EXPECT_TRUE(MemeNote(moyenne, (11 + 3 * 14 + 20) / 5.0));
    // Only the attachment changes between the two calls, so the return from 14.6 to 13.25 comes
    // from it alone.
    Rattacher(allemand, MathsB);
    C->MoyenneGeneraleEleve(Anne, Trimestre1(), TypeGenreNotation::Aucun, 0, 0, 0, false, moyenne,
                            bareme);
    EXPECT_TRUE(MemeNote(moyenne, 13.25));
}

TEST_F(TMoyennesAgregeesEssai, MoyenneGeneraleAnnuelleParLesCompetences) {
    TXiNiveauDAcquisition &niveaux = *Base->XiNiveauDAcquisition;
    // Starts from the default values and then sets the fields that matter here; the points are
    // what the average is computed from.
    const auto niveau = [&](TypeOrigineCreationNiveauDAcquisition AOrigine, int32_t AOrdre,
                            TypeNote APoints, const QString &AAbreviation) {
        TypeNiveauDAcquisition r;
        niveaux.ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.Ordre = AOrdre;
        r.NbPoints = APoints;
        r.Abreviation = AAbreviation;
        r.Libelle = QStringLiteral("Niveau ") + AAbreviation;
        return niveaux.Creer(r);
    };
    const uint32_t expert = niveau(OCNDA_Expert, 1, 4, QStringLiteral("A+"));
    const uint32_t acquis = niveau(OCNDA_Acquis, 2, 3, QStringLiteral("A"));
    // Starts at false and is captured by reference, so the check further down can only succeed if
    // the calculator called back and asked for coefficients. It is declared before the calculator
    // because the callback writes to it at each call.
    bool avecCoefficients = false;
    const TPtr<TRequetesCalculMoyenne> calcul = Creer<TRequetesCalculMoyenne>(
        *Base->XiClasse, *Base->XiCoefficientGeneral, *Base->XrEverer, *Base->XiMoyenneEleveSaisie,
        *Base->XiNiveau, niveaux, *Base->XiNoteDEleve, *Base->XiPeriodeNotation,
        *Base->XiRelationDevoirService, *Base->XiRelationEleveJeuCoefficient,
        *Base->XiRelationPeriodeNotationClasse, *Base->XiRelationProfMetaMatiere, *Base->XiService,
        *Base->ParametresAnnee, *Base->ParametresNotation, Base->ParametresSelonPays,
        *Base->RequetesCoefficient,
        [&](uint32_t AEleve, TInfosAcquisitions &AInfos, bool AAvecCoefficients) {
            avecCoefficients = AAvecCoefficients;
            if (AEleve != Emma) return;
            AInfos.Ajouter(expert, 1);
            AInfos.Ajouter(acquis, 3);
        },
        *Base->RequetesEleve, *Base->RequetesServiceNotation);
    TypeNote moyenne, bareme;
    // Emma has no mark: the mean of her results' points, out of the expert level's.
    calcul->MoyenneGeneraleAnnuelleEleve(Emma, moyenne, bareme);
    // One result at 4 points and three at 3 points make 13 / 4 = 3.25, on a scale of 4 rather than
    // 20.
    EXPECT_TRUE(MemeNote(moyenne, (4 + 3 * 3) / 4.0));
    EXPECT_EQ(bareme, 4.0);
    EXPECT_TRUE(avecCoefficients);
    // Neither marks nor results: nothing.
    calcul->MoyenneGeneraleAnnuelleEleve(Chloe, moyenne, bareme);
    EXPECT_TRUE(MemeNote(moyenne, NoteVide));
    // With marks over the year, the general average stands.
    Notation(A, TypeGenreNotation::Annuelle);
    Note(Devoir(MathsA, PC, J1), Anne, 15);
    calcul->MoyenneGeneraleAnnuelleEleve(Anne, moyenne, bareme);
    EXPECT_TRUE(MemeNote(moyenne, 15));
    // The scale tells which path was taken: 20 for an average of marks, 4 for one of skill
    // results.
    EXPECT_EQ(bareme, 20.0);
}

} // namespace
