/*
 * Describes the marking parameters as one numbered list, from which the fields, their accessors
 * and their storage are generated. A reader takes IParametresNotation, a writer
 * IParametresNotationRW, which extends it; _TParametresNotation implements both and
 * TParametresNotation adds the first values with the country's settings. The numbers 0 to 21 are
 * each used once, so a new field needs 22 or more. Giving an existing field another number would
 * break the match with files already written, whereas its place in the list need not follow its
 * number.
 */
#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/GenreNotation.h"
#include "school/types/Note.h"
#include "school/types/ParametresSelonPays.h"
#include "school/types/TypesNotation.h"

using TGenreGenreHyperNote = TGenreEnumeration<TypeGenreHyperNote>;
using TGenreGenreNotation = TGenreEnumeration<TypeGenreNotation>;
// A mark is its double.
using TGenreNote = TGenreDouble;

// Marking: the hyper-mark and its gaps, the periods' kind and scale, the precision of
// marks, the length of appraisals, what report cards show, the locks on validations, the
// threshold mark and the automatic validation of competences. InvPrecisionNotation, eighth,
// carries 16: the numbers are the file format's.
#define TAV_PROPRIETES_Notation(CHAMP, TABLEAU, X)                                                 \
    CHAMP(X, 0, GenreHyperNoteParDefaut, TGenreGenreHyperNote, , )                                 \
    CHAMP(X, 1, EcartHyperNoteHaut, TGenreNote, , )                                                \
    CHAMP(X, 2, EcartHyperNoteBas, TGenreNote, , )                                                 \
    CHAMP(X, 3, AfficherMoyenneGenerale, TGenreBooleen, , )                                        \
    CHAMP(X, 4, ResultatAfficherRegroupement, TGenreBooleen, , )                                   \
    CHAMP(X, 5, NotationParDefaut, TGenreGenreNotation, , )                                        \
    CHAMP(X, 6, BaremeServiceNotation, TGenreNote, , )                                             \
    CHAMP(X, 16, InvPrecisionNotation, TGenreInteger, , )                                          \
    TABLEAU(X, 7, TailleMaxAppreciation, TGenreCardinal, AGenreAppreciation,                       \
            TypeGenreAppreciation, 0, 10, , )                                                      \
    CHAMP(X, 8, AfficherMoyenneAnnuelleDesServices, TGenreBooleen, , )                             \
    CHAMP(X, 9, AfficherMoyenneGeneraleSuiviPluriannuel, TGenreBooleen, , )                        \
    CHAMP(X, 10, AfficherAbbreviationNiveauDAcquisition, TGenreBooleen, , )                        \
    CHAMP(X, 11, VerrouValidationsAnneesPrecedentes, TGenreBooleen, , )                            \
    CHAMP(X, 12, VerrouValidationsAnneesEnCours, TGenreBooleen, , )                                \
    CHAMP(X, 13, VerrouApresNbJours, TGenreInteger, , )                                            \
    CHAMP(X, 14, GestionLPCSimplifie, TGenreBooleen, , )                                           \
    CHAMP(X, 15, NoteSeuil, TGenreNote, , )                                                        \
    CHAMP(X, 17, CalculerMoyAnnuelleSurPeriodesCloturees, TGenreBooleen, , )                       \
    CHAMP(X, 18, EchellePositionnementNiveauxMaitrise, TGenreBooleen, , )                          \
    CHAMP(X, 19, NeComptabiliserQueLesEvalsAnVuzDsValidationAutoCompetence, TGenreBooleen, , )     \
    CHAMP(X, 20, NePasValiderNiveauxIntermediairesDsValidationAutoCompetence, TGenreBooleen, , )   \
    CHAMP(X, 21, NbMaxElementsTravaillesBulletin, TGenreInteger, , )
// Empty because this block declares no derived value: what it holds is in the numbered list.
#define TAV_DERIVES_Notation(DERIVE, X)

// Generated from the same list as the setters, so a field added to the list reaches both
// interfaces without being declared again here.
#define TAV_METHODES_IParametresNotation(M) TAV_BLOC_LECTURE(Notation, M)
// The GUID identifies this interface and differs from that of the RW one; changing the set of
// methods changes what callers built against it expect.
TAV_INTERFACE_DECRITE(IParametresNotation, IInterface, "{2D69AE9C-C414-4B2E-837D-ABBB8D66C0F1}",
                      TAV_METHODES_IParametresNotation)
#define TAV_METHODES_IParametresNotationRW(M) TAV_BLOC_ECRITURE(Notation, M)
TAV_INTERFACE_DECRITE(IParametresNotationRW, IParametresNotation,
                      "{4C37CA69-ECD5-4C2C-9F57-31B2AB3914CE}", TAV_METHODES_IParametresNotationRW)

class _TParametresNotation : public TParametresBase, public IParametresNotationRW {
    // Names both interfaces, since the class has only the RW one as a direct base and gets the
    // reading one through it.
    TAV_INTERFACES(_TParametresNotation, TParametresBase, IParametresNotation,
                   IParametresNotationRW)
    TAV_CLASSE(_TParametresNotation, TParametresBase)
    TAV_BLOC_GENERE(Notation)
};

// The generated class knows only the fields of the list; what needs the country's settings is
// added here, so the list can change without touching this code.
class TParametresNotation : public _TParametresNotation {
    TAV_CLASSE(TParametresNotation, _TParametresNotation)
public:
    // The first values of a new base, written without setters; keeps a copy of AParametres.
    void InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres);
    // Returns the block's own copy, not the object once given to InitialiserNouvelleBase. The
    // reference is valid as long as the block lives, and a later initialisation changes what it
    // shows.
    const TypeParametresSelonPays &ParametresPays() const { return FParametresSelonPays; }

private:
    // Kept whole, though InitialiserNouvelleBase uses only four of its values for the fields. It
    // is not in the numbered list and so has no number or setter there.
    TypeParametresSelonPays FParametresSelonPays;
};
