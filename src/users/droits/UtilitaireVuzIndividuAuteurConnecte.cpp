/*
 * Translates the connected user into an individual of the school base, as a kind and a row number.
 * One kind of user goes through the base's user copies and may end as the staff member linked to
 * the copy; teachers and staff are found by their identity. Whatever the route, the row is then
 * looked up in the table of the kind finally chosen.
 */
#include "users/droits/UtilitaireVuzIndividuAuteurConnecte.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/base/BaseViVur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "users/contrats/UtilisateurConnecte.h"

bool TUtilitaireVuzIndividuAuteurConnecte::GetGenreEtNumero(TBaseViVur *ABase,
                                                            TypeGenreIndividuAuteur &AGenreIndividu,
                                                            uint32_t &ANumeroIndividu,
                                                            bool AUtilEstPerso,
                                                            bool AUtilEstAdmin) {
    // Set before any exit, because GetIndividuAuteur ignores the result and returns both values as
    // they stand.
    AGenreIndividu = GIA_Utilisateur;
    ANumeroIndividu = 0;
    TPtr<IGestionUtilisateurConnecte> gestion;
    if (!ABase || ABase->Numero() != 0 || !TryGetExtension<IGestionUtilisateurConnecte>(gestion))
        return false;
    TXiClientServeur_ *table = nullptr;
    switch (gestion->GetGenreUtilisateurConnecte()) {
    case 0: {
        // The manager's number is that of the original, so it is first turned into the number of
        // this base's copy. If original 12 has copy 5 and copy 5 is linked to staff member 8,
        // AUtilEstPerso gives (GIA_Personnel, 8); with both flags false the answer is
        // (GIA_Utilisateur, 5).
        ANumeroIndividu = ABase->XiCopieUtilisateur ? ABase->XiCopieUtilisateur->NumeroDeOriginal(
                                                          gestion->GetNumeroUtilisateurConnecte())
                                                    : 0;
        // A copy linked to two staff members links to none.
        const uint32_t personnel =
            AUtilEstPerso && ANumeroIndividu != 0 && ABase->XiPersonnel
                ? ABase->XiPersonnel->NumeroDeCopieUtilisateur(ANumeroIndividu)
                : 0;
        if (personnel != 0) {
            AGenreIndividu = GIA_Personnel;
            ANumeroIndividu = personnel;
        } else if (AUtilEstAdmin) {
            AGenreIndividu = GIA_Administratif;
            ANumeroIndividu = 0;
            return true;
        }
        break;
    }
    case 1:
        AGenreIndividu = GIA_Professeur;
        table = ABase->XiProfesseur;
        ANumeroIndividu = table ? table->NumeroDeIdent(gestion->GetIdentIndividuConnecte()) : 0;
        break;
    case 2:
        AGenreIndividu = GIA_Personnel;
        table = ABase->XiPersonnel;
        ANumeroIndividu = table ? table->NumeroDeIdent(gestion->GetIdentIndividuConnecte()) : 0;
        break;
    default: break;
    }
    // Chosen again from the final kind, since the copy route leaves table null.
    table = ABase->XiDeGenreIndividuAuteur(AGenreIndividu);
    return table && ANumeroIndividu != 0 && table->Existe(ANumeroIndividu);
}

TypeIndividuAuteur TUtilitaireVuzIndividuAuteurConnecte::GetIndividuAuteur(TBaseViVur *ABase,
                                                                           bool AUtilEstPerso,
                                                                           bool AUtilEstAdmin) {
    TypeGenreIndividuAuteur genre;
    uint32_t numero;
    GetGenreEtNumero(ABase, genre, numero, AUtilEstPerso, AUtilEstAdmin);
    return {genre, numero};
}
