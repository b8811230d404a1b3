#pragma once

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// What the copy checks of users and user groups read of the users base: its groups, its
// users' names, and the group of a user on the current data server (from its assignments;
// the administrators' group for the administrator). Every number is one of the users base's.
// The users layer publishes it in the school base's extensions while a users base is open;
// without it the checks that compare with the users base test nothing, so that a base
// opened by a tool keeps its copies.
struct IBaseUtilisateursVerifiee : IInterface {
    TAV_GUID("{A239DC55-91D6-4AD4-8AA2-EA0B99C0E028}")
    // False when the group is not in the users base.
    virtual bool LireGroupe(uint32_t AGroupe, QString &ANom) = 0;
    // False when the user is not in the users base.
    virtual bool LireUtilisateur(uint32_t AUtilisateur, QString &ANom, QString &APrenom) = 0;
    // 0 when the user has no group on the current data server.
    virtual uint32_t GroupeDUtilisateurSurServeurCourant(uint32_t AUtilisateur) = 0;
};
