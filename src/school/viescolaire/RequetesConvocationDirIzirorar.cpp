/*
 * Looks up the summons attached to one object and splits off those whose date falls outside the
 * school year.
 */
#include "school/viescolaire/RequetesConvocationDirIzirorar.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/viescolaire/ConvocationDirIzirorar.h"

TRequetesConvocationDirIzirorar::TRequetesConvocationDirIzirorar(
    TParametresAnnee &AAnnee, TXiConvocationDirIzirorar &AConvocations,
    TXiConvocationDirIzirorarEvenement &AEvenements)
    : FAnnee(AAnnee), FConvocations(AConvocations), FEvenements(AEvenements) {}

void TRequetesConvocationDirIzirorar::ConvocationsDeObjetDossier(
    uint32_t AObjet, TCardinalDynArray &ATous, TCardinalDynArray &AHorsAnnee) const {
    ATous = FConvocations.ConvocationsDObjet(AObjet);
    // ATous was replaced whole above, so only this one needs emptying; given the same array twice,
    // the clear would wipe the lookup's result.
    AHorsAnnee.clear();
    for (const uint32_t n : ATous)
        if (!FAnnee.EstDansAnnee(FConvocations.GetDTConvocation(n))) AHorsAnnee.append(n);
}
