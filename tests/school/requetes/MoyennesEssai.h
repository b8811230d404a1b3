/*
 * Builds a small set of marks and runs the average calculation over it. SetUp runs the base
 * fixture's first, then puts both classes on one level and MATHS in one meta-subject, so the
 * helpers need nothing but row numbers. The helpers insert homework, marks, period settings,
 * entered averages and reference results into the shared base, and Moyennes reads them back
 * through the calculation. A test therefore creates its rows before it calls Moyennes, and
 * compares the results with MemeNote.
 */
#pragma once

// The services of ServicesEleveEssai with marks: 6A and 6B on a level marked out of 20, the
// MATHS subject in a meta-subject, and helpers for homework, marks, period settings, entered
// averages and teachers' reference results.

#include "school/requetes/ServicesEleveEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/SousMatiere.h"
#include "school/etablissement/Coefficient.h"
#include "school/notation/Devoir.h"
#include "school/notation/MoyenneEleveSaisie.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/notation/TableauDeNotes.h"
#include "school/parametres/ParametresNotation.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCalculMoyenne.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresVieScolaire.h"
#include "school/types/Note.h"
#include "school/types/TypesNotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

struct TMoyennesEssai : TServicesEleveEssai {
    // Borrowed from Base, not owned, and null until SetUp has run.
    TRequetesCalculMoyenne *C = nullptr;
    uint32_t Niveau = 0, Meta = 0;
    using TServicesEleveEssai::Devoir;

    void SetUp() override {
        // Must come first: it creates the subject Maths, whose number is used below.
        TServicesEleveEssai::SetUp();
        C = &*Base->RequetesCalculMoyenne;
        // Marks to the hundredth, as a new base has them.
        Base->ParametresNotation->SetInvPrecisionNotation(100);
        TypeNiveau n;
        Base->XiNiveau->ValeursParDefautDe(n);
        n.Libelle = QStringLiteral("Sixième essai");
        n.BaremeNotation = 20;
        Niveau = Base->XiNiveau->Creer(n);
        // Each class row is copied, changed in one field and written back, so its other fields
        // keep their values.
        for (const uint32_t classe : {A, B}) {
            TypeClasse c = *Base->XiClasse->Get(classe);
            c.NumeroNiveau = Niveau;
            Base->XiClasse->Modifier(classe, c);
        }
        // The meta-subject has to exist before Maths can point to it; Reference uses the same
        // number for its rows.
        Meta = MetaMatiere(QStringLiteral("Mathématiques"));
        TypeMatiere m = *Base->XiMatiere->Get(Maths);
        m.NumeroMetaMatiere = Meta;
        Base->XiMatiere->Modifier(Maths, m);
    }

    // Homework of the service in APeriode, out of ABareme, with its own defaults changed by
    // AModifier.
    uint32_t Devoir(uint32_t AService, uint32_t APeriode, TDateTime ADate,
                    TypeCoefficient ACoefficient = 1, TypeNote ABareme = 20,
                    const std::function<void(TypeDevoir &)> &AModifier = {}) {
        TypeDevoir r;
        Base->XrEverer->ValeursParDefautDe(r);
        r.NumeroService = AService;
        r.DateDevoir = ADate;
        r.Coefficient = ACoefficient;
        r.Bareme = ABareme;
        // Runs after the defaults and the arguments, so a test can override any field, even those
        // given as parameters. The test for emptiness is needed because calling an empty
        // std::function throws.
        if (AModifier) AModifier(r);
        const uint32_t d = Base->XrEverer->Creer(r);
        // The homework row itself holds no period. The link carries it, and needs the number that
        // Creer has just returned.
        Lien(d, AService, APeriode);
        return d;
    }
    void Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
        Base->XiNoteDEleve->Creer(TypeNoteDEleve{0, ANote, AEleve, ADevoir, {}});
    }
    // A setting row of the service in the period, changed by AModifier.
    uint32_t
    Parametrer(uint32_t APeriode, uint32_t AService,
               const std::function<void(TypeRelationPeriodeNotationService &)> &AModifier) {
        TypeRelationPeriodeNotationService r;
        Base->XiRelationPeriodeNotationService->ValeursParDefautDe(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = AService;
        // Set before the modifier runs, so that a test can still switch the period off.
        r.PeriodeActive = true;
        AModifier(r);
        return Base->XiRelationPeriodeNotationService->Creer(r);
    }
    void Deliberee(uint32_t AEleve, uint32_t APeriode, uint32_t AService, TypeNote ANote) {
        TypeMoyenneEleveSaisie r;
        Base->XiMoyenneEleveSaisie->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.NumeroPeriode = APeriode;
        // The kind and the number together say what the average belongs to, here the service.
        r.GenreStructureNotation = GSN_Service;
        r.NumeroStructureNotation = AService;
        r.ValeurDeliberee = ANote;
        Base->XiMoyenneEleveSaisie->Creer(r);
    }
    void Reference(uint32_t AProfesseur, uint32_t ANiveau, TypeNote AMoyenne, TypeNote AEcart,
                   TypeCoefficient ACoefficients = 1) {
        // The row holds sums already weighted by the coefficients, not plain averages: an average
        // of 12 and a deviation of 3 with coefficients 2 are stored as 24, 6, 6 and 2. One
        // deviation serves for both deviation fields.
        Base->XiRelationProfMetaMatiere->Creer(TypeRelationProfMetaMatiere{
            0, AProfesseur, Meta, ANiveau, AMoyenne * ACoefficients, AEcart * ACoefficients,
            AEcart * ACoefficients, ACoefficients});
    }
    uint32_t SousMatiere(uint32_t AMere, const QString &ALibelle) {
        return Base->XiSousMatiere->Creer(TypeSousMatiere{0, AMere, ALibelle});
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, QStringLiteral("X")));
    }

    // The four averages over a trimester.
    struct TMoyennes {
        TypeNote Brute, Nette, Hyper, Deliberee, Bareme;
        TypeTableauDeNotes Liste;
    };
    TMoyennes Moyennes(uint32_t AEleve, uint32_t AService, uint32_t APeriode,
                       TypeGenreHyperNote AHyper = SansHyperNote, TDateTime ALimite = 0,
                       bool AAvecListe = false, bool AOrdreCroissant = false) const {
        TMoyennes m;
        // The last six arguments are outputs, written straight into the result. The period filter
        // is rebuilt on each call from APeriode and the fixture's first and last dates.
        C->CalculerMoyennesEleveDansService(
            AEleve, AService, P.FiltreDePeriode(2, APeriode, Debut, Fin), 0, 0, ALimite, true, true,
            AHyper, AOrdreCroissant, AAvecListe, false, m.Brute, m.Nette, m.Hyper, m.Deliberee,
            m.Bareme, m.Liste);
        return m;
    }
};

inline ::testing::AssertionResult MemeNote(TypeNote A, TypeNote B) {
    // NotesEgales is asked first, so marks that are not numbers can still match. The tolerance
    // applies only when both are numeric, and absorbs rounding: 12.3333333333 and 37.0 / 3 differ
    // by about 3e-11 and count as equal.
    if (NotesEgales(A, B) || (EstNoteNumerique(A) && EstNoteNumerique(B) && std::abs(A - B) < 1e-9))
        return ::testing::AssertionSuccess();
    // The message reads "A instead of B", so pass the computed mark first and the expected one
    // second.
    return ::testing::AssertionFailure() << A << " au lieu de " << B;
}
