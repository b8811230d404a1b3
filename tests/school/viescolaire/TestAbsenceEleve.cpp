/*
 * Checks the table of pupils' absences, where an absence is a span of places with both ends
 * included and an end of 0xFFFFFFFF means that it is still open. The fixture makes the default
 * reason and two pupils, and its Absence helper starts each row from the table's defaults. The
 * tests cover defaults and refusals, then overlap searches, also across a deletion and its
 * undoing, then filters by settled flag, reason and counting mode.
 */
#include "school/viescolaire/AbsenceEleve.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/ModeCalculDJBulletin.h"
#include "school/viescolaire/MotifAbsenceEleve.h"

using namespace Qt::StringLiterals;

namespace {
struct TAbsencesEssai : TVieScolaireEssai {
    TXiAbsenceEleve &A = *Base->XiAbsenceEleve;
    // Made before any absence: the defaults take their reason from it, and a row whose reason is 0
    // is refused.
    uint32_t NonConnu = MotifNonEncoreConnu();
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s);

    uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceEleve r;
        A.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        return A.Creer(r);
    }
};
} // namespace

TEST_F(TAbsencesEssai, ParDefautEtCle) {
    TypeAbsenceEleve r;
    A.ValeursParDefautDe(r);
    EXPECT_TRUE(r.HorsEtablissement);
    EXPECT_EQ(r.NumeroMotif, NonConnu);
    EXPECT_EQ(r.NumeroMotifParent, NonConnu);
    EXPECT_EQ(r.DemiJourneesBulletin, -1);

    const uint32_t a = Absence(Eleve1, 10, 12);
    // Pupil and start place form the key: another end place does not make the row different, while
    // another pupil does.
    EXPECT_THROW(Absence(Eleve1, 10, 15), EExceptionCreationImpossible);
    Absence(Eleve2, 10, 15);
    EXPECT_THROW(Absence(0, 30, 31), EExceptionReferencementInvalide);
    // r still holds the valid defaults read at the top, so the reason set to 0 is the one bad
    // reference when Creer refuses it.
    r.NumeroEleve = Eleve1;
    r.PlaceDebut = 40;
    r.NumeroMotif = 0;
    EXPECT_THROW(A.Creer(r), EExceptionReferencementInvalide);
    // Absence a refers to this reason, so the query says no and the deletion itself throws.
    EXPECT_FALSE(Base->XiMotifAbsenceEleve->EstSupprimable(NonConnu));
    EXPECT_THROW(Base->XiMotifAbsenceEleve->Supprimer({NonConnu}),
                 EExceptionReferencementArticleSurSuppression);

    // An unknown number gives a fallback value instead of an exception.
    EXPECT_EQ(A.GetModeCalculDJBulletin(999), TypeModeCalculDJBulletin::Personnalise);
    EXPECT_EQ(A.GetPlaceFin(a), 12u);
    EXPECT_EQ(A.DerniereAbsenceDeEleve(Eleve(u"Sans"_s)), 0u);
}

TEST_F(TAbsencesEssai, Chevauchant) {
    const uint32_t a = Absence(Eleve1, 10, 12);
    const uint32_t ouverte = Absence(Eleve2, 50, 0xFFFFFFFFu);
    const uint32_t b = Absence(Eleve1, 100, 101);
    // Touching one end is enough: 12-20 and 1-10 both meet the absence 10-12, while 13-20 misses
    // it. The open absence, from 50 on, meets any later span, and the reversed span 35-32 finds
    // nothing.
    const struct {
        uint32_t debut, fin;
        TCardinalDynArray attendu;
    } cas[] = {
        {12, 20, {a}}, {1, 10, {a}},
        {13, 20, {}},  {100, 101, {ouverte, b}},
        {49, 49, {}},  {0xFFFFFFFEu, 0xFFFFFFFFu, {ouverte}},
        {35, 32, {}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(A.AbsencesChevauchant(c.debut, c.fin).Items(), c.attendu)
            << c.debut << "-" << c.fin;
        // Filtering the expected list keeps its order, so both searches by pupil are held to the
        // same order as the general one.
        TCardinalDynArray duPremier;
        for (const uint32_t n : c.attendu)
            if (A.GetNumeroEleve(n) == Eleve1) duPremier.append(n);
        EXPECT_EQ(A.AbsencesDeEleveChevauchant(Eleve1, c.debut, c.fin).Items(), duPremier);
        EXPECT_EQ(
            A.AbsencesDeElevesChevauchant(TypeEnsembleCardinal{Eleve1}, c.debut, c.fin).Items(),
            duPremier);
    }
    // A longer absence widens the walk back from the span's start at once.
    const uint32_t longue = Absence(Eleve(u"Long"_s), 5, 300);
    // longue was created last but comes first: the result follows the start places, 5 before 50,
    // not the row numbers.
    EXPECT_EQ(A.AbsencesChevauchant(200, 201).Items(), (TCardinalDynArray({longue, ouverte})));
    // The deletion is checked while in force, then undone; the search after this block must find
    // the long absence again, although it starts 195 places before the span.
    FaireEtAnnuler(*Base, [&] {
        A.Supprimer({longue});
        EXPECT_EQ(A.AbsencesChevauchant(200, 201).Items(), TCardinalDynArray({ouverte}));
    });
    EXPECT_EQ(A.AbsencesChevauchant(200, 201).Items(), (TCardinalDynArray({longue, ouverte})));
    EXPECT_TRUE(A.EstAbsentSurPlace(Eleve2, 1000));
    EXPECT_FALSE(A.EstAbsentSurPlace(Eleve1, 13));
    // Place 12, the last of the first absence, is enough; the next one starts at 100, just past
    // the range.
    EXPECT_TRUE(A.EstAbsentSurPlages(Eleve1, 12, 99));
    EXPECT_EQ(A.NombreAbsencesDeEleveChevauchant(Eleve1, 0, 1000), 2);
    EXPECT_EQ(A.AbsenceOuverteDeEleve(Eleve2), ouverte);
    EXPECT_EQ(A.AbsenceOuverteDeEleve(Eleve1), 0u);
    EXPECT_TRUE(A.EstAbsenceOuverte(ouverte));
    EXPECT_FALSE(A.EstAbsenceOuverte(999));
    EXPECT_EQ(A.DerniereAbsenceDeEleve(Eleve1), b);
    EXPECT_EQ(A.AbsencesDeEleve(Eleve1), (TCardinalDynArray({a, b})));
}

TEST_F(TAbsencesEssai, SelonRegleeEtMode) {
    TypeMotifAbsenceEleve motif;
    Base->XiMotifAbsenceEleve->ValeursParDefautDe(motif);
    motif.Libelle = u"Sortie"_s;
    motif.NePasComptabiliserBulletin = true;
    const uint32_t horsBulletin = Base->XiMotifAbsenceEleve->Creer(motif);

    const uint32_t a = Absence(Eleve1, 10, 12);
    // Works on a copy of the row: nothing changes in the table until Modifier is called.
    TypeAbsenceEleve r = *A.Get(a);
    r.Reglee = true;
    r.ModeCalculDJBulletin = TypeModeCalculDJBulletin::DJCalculee;
    A.Modifier(a, r);
    const uint32_t b = Absence(Eleve1, 20, 22);
    r = *A.Get(b);
    r.NumeroMotif = horsBulletin;
    A.Modifier(b, r);
    const uint32_t c = Absence(Eleve2, 20, 22);

    EXPECT_EQ(A.AbsencesDeEleveSelonReglee(Eleve1, true).Items(), TCardinalDynArray({a}));
    EXPECT_EQ(A.AbsencesSelonReglee(false), (TCardinalDynArray({b, c})));
    EXPECT_TRUE(A.MotifNonComptabiliseBulletin(b));
    EXPECT_EQ(A.AbsencesAvecNumeroMotif(horsBulletin), TCardinalDynArray({b}));
    using M = TypeModeCalculDJBulletin;
    // b was made with the same defaults as c but is left out: its reason is the one not counted in
    // the bulletin.
    EXPECT_EQ(A.AbsencesSelonModeCalculDJ({M::DJBrute}).Items(), TCardinalDynArray({c}));
    EXPECT_EQ(A.AbsencesSelonModeCalculDJ({M::DJBrute, M::DJCalculee}).Items(),
              (TCardinalDynArray({a, c})));
}
