#pragma once

#include "school/tables/OrigineCreationGroupeUtilisateur.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the copy services read of the users base's groups beyond the school's view of it,
// answered by the users-base manager that the school base holds (the users layer's). Read
// only; every number is one of the users base's.
struct IGroupesBaseUtilisateurs : IInterface {
    TAV_GUID("{523A9104-19B5-4365-BCF6-286B22200C73}")
    // Every group, in the order of the groups table's sort key.
    virtual TCardinalDynArray GroupesTries() = 0;
    // False, the outputs untouched, for a missing group.
    virtual bool LireGroupe(uint32_t AGroupe, QString &ANom,
                            TypeOrigineCreationGroupeUtilisateur &AOrigine) = 0;
    // The group of AUtilisateur for the running program (its data server; the super-user's
    // fixed group); 0 when none.
    virtual uint32_t GroupeDeUtilisateur(uint32_t AUtilisateur) = 0;
};

// The e-mail signatures, as the deletion of a user copy removes that user's.
#define TAV_METHODES_IServiceSignatureEMail(METHODE)                                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSignatureEMail))
TAV_INTERFACE_DECRITE(IServiceSignatureEMail, IInterface, "{28610798-C559-4417-A6CC-C076140FD9C0}",
                      TAV_METHODES_IServiceSignatureEMail)
