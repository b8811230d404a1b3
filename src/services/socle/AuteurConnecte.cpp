/*
 * Finds which individual is acting on a base through an extension of that base, and stamps rows
 * with that author and the current time.
 */
#include "services/socle/AuteurConnecte.h"

#include "services/contrats/IndividuAuteurConnecte.h"

#include "school/base/BaseViVur.h"

#include "core/dates/DateHeure.h"

TypeIndividuAuteur IndividuAuteurConnecte(TBaseViVur &ABase) {
    TPtr<IIndividuAuteurConnecte> fournisseur;
    if (!ABase.TryGetExtension(fournisseur) || !fournisseur) return {GIA_Utilisateur, 0};
    return fournisseur->GetIndividuAuteur(ABase);
}

void EstampillerAuteur(TBaseViVur &ABase, double &ADateAuteur,
                       TypeGenreIndividuAuteur &AGenreAuteur, uint32_t &ANumeroAuteur) {
    // Asked once, so the genre and the number stored come from the same answer.
    const TypeIndividuAuteur individu = IndividuAuteurConnecte(ABase);
    ADateAuteur = Maintenant();
    AGenreAuteur = individu.Genre;
    ANumeroAuteur = individu.Numero;
}
