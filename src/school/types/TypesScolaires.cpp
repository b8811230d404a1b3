/*
 * Puts the shared telephone mask back to its default, losing one set earlier, then makes the class
 * declarations.
 */
#include "school/types/TypesScolaires.h"

#include "school/types/FichierExterne.h"
#include "school/types/FormateurDuree.h"
#include "school/types/Telephone.h"

void InitialiserTypesScolaires() {
    TypeTelephone::SetMasqueNumero(TypeTelephone::MasqueNumeroParDefaut.toString());
    TErreurChaineEnDuree::DeclarerMetaInfoClasse();
    DeclarerFichierExterne();
}
