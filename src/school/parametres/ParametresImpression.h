/*
 * Describes the printing parameters as one numbered list of fields, from which the accessors and
 * the storage of the block are generated. The RW interface extends the reading one,
 * _TParametresImpression implements both, and TParametresImpression adds the first values and the
 * country's settings. Both option tables run from 0 to 1, so each holds two sets.
 */
#pragma once

#include "school/parametres/DeclarationBloc.h"
#include "school/types/OptionsImpressionService.h"
#include "school/types/ParametresSelonPays.h"

using TGenreOptionsImpressionService =
    TGenreEnsemble<TypeOptionsImpressionService, TMethodesOptionsImpressionService>;

// Printing: the general average, the page-count alarm and which services the report cards
// (Bulletin) and mark statements (Releve) print, for services and sub-services.
#define TAV_PROPRIETES_Impression(CHAMP, TABLEAU, X)                                               \
    CHAMP(X, 0, ImprimerMoyenneGenerale, TGenreBooleen, , )                                        \
    CHAMP(X, 1, AlarmeSurNombrePages, TGenreBooleen, , )                                           \
    CHAMP(X, 2, SeuilAlarmeNombrePages, TGenreCardinal, , )                                        \
    TABLEAU(X, 3, OptionsImpressionServiceBulletin, TGenreOptionsImpressionService, AGenre,        \
            TypeGenreImpressionService, 0, 1, , )                                                  \
    TABLEAU(X, 4, OptionsImpressionServiceReleve, TGenreOptionsImpressionService, AGenre,          \
            TypeGenreImpressionService, 0, 1, , )
// Empty because this block declares no derived value.
#define TAV_DERIVES_Impression(DERIVE, X)

// Reading is kept apart from writing, so code handed only this interface has no setter to call.
#define TAV_METHODES_IParametresImpression(M) TAV_BLOC_LECTURE(Impression, M)
TAV_INTERFACE_DECRITE(IParametresImpression, IInterface, "{2B09946E-E68E-49A9-86FA-58BF279DA8B7}",
                      TAV_METHODES_IParametresImpression)
#define TAV_METHODES_IParametresImpressionRW(M) TAV_BLOC_ECRITURE(Impression, M)
TAV_INTERFACE_DECRITE(IParametresImpressionRW, IParametresImpression,
                      "{6A797330-4FCF-4459-B821-433E776CE214}",
                      TAV_METHODES_IParametresImpressionRW)

class _TParametresImpression : public TParametresBase, public IParametresImpressionRW {
    // Both interfaces are named here although the class has only the RW one as a direct base: the
    // reading one comes through it.
    TAV_INTERFACES(_TParametresImpression, TParametresBase, IParametresImpression,
                   IParametresImpressionRW)
    TAV_CLASSE(_TParametresImpression, TParametresBase)
    TAV_BLOC_GENERE(Impression)
};

class TParametresImpression : public _TParametresImpression {
    TAV_CLASSE(TParametresImpression, _TParametresImpression)
public:
    // The first values of a new base, written without setters; keeps a copy of AParametres.
    void InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres);
    // The reference is to the block's own copy: it must not outlive the block, and it shows the
    // new values after another InitialiserNouvelleBase.
    const TypeParametresSelonPays &ParametresPays() const { return FParametresSelonPays; }

private:
    // Stands outside the numbered list, so it has no field number; InitialiserNouvelleBase fills
    // it.
    TypeParametresSelonPays FParametresSelonPays;
};
