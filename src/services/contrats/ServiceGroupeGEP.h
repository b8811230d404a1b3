#pragma once

// The national groups as the national pupil files of an establishment describe them. Declared
// here because the group service, below the national services, marks a national group
// processed when a group is put in correspondence with it.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/etablissement/GroupeGEP.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The plain changes read the row, set one field and write it back: no article check, the
// table's unique key and references refuse what they must. The arrays count one success per
// national group and open no transaction.
#define TAV_METHODES_IServiceGroupeGEP(METHODE)                                                    \
    METHODE(void, CreerSurModele, (VAR, TypeGroupeGEP, AGroupeGEP),                                \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEtablissementBase), (CONST, QString, ANom),     \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroGroupeGEP), (CONST, QString, ANom))       \
    METHODE(void, ModifierEffectif, (ENTREE, uint32_t, ANumeroGroupeGEP),                          \
            (ENTREE, uint32_t, AEffectif))                                                         \
    METHODE(void, ModifierTraite, (ENTREE, uint32_t, ANumeroGroupeGEP), (ENTREE, bool, ATraite))   \
    METHODE(void, ModifierANFF, (ENTREE, uint32_t, ANumeroGroupeGEP), (CONST, QString, AANFF))     \
    METHODE(void, ModifierEtablissementBase, (ENTREE, uint32_t, ANumeroGroupeGEP),                 \
            (ENTREE, uint32_t, ANumeroEtablissementBase))                                          \
    METHODE(void, ModifierContrat, (ENTREE, uint32_t, ANumeroGroupeGEP),                           \
            (ENTREE, uint32_t, ANumeroContrat))                                                    \
    METHODE(TPtr<IResultat>, ModifierContratTableau, (OUVERT, uint32_t, ATableauGroupes),          \
            (ENTREE, uint32_t, ANumeroContrat), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, TransfererDEtablissementsVersEtablissement,                                      \
            (ENTREE, uint32_t, ANumeroEtablissementDest),                                          \
            (OUVERT, uint32_t, ATableauEtablissements))                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroGroupeGEP), (ENTREE, bool, ADeferencerGEP)) \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauGroupesGEP),             \
            (ENTREE, bool, ADeferencerGEP), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceGroupeGEP, IInterface, "{A71F217C-94E9-489E-B062-0A1897E8B85B}",
                      TAV_METHODES_IServiceGroupeGEP)
