#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Matiere.h"
#include "school/familles/SousFamille.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/synchro/EntiteSync.h"
#include "school/synchro/GenreObjetMetier.h"
#include "school/tables/O365.h"

#include <cstdint>

// A component without its entity, as lists passed to the services carry it.
struct TypeComposante {
    TypeGenreObjetMetier GenreObjetMetier = OM_Classe;
    uint32_t NumeroObjetMetier = 0;
    TypeCaracteristiquesComposanteEntiteSync Caracteristiques;
};

// One business object making up a synchronised entity, and its roles there.
struct TypeComposanteEntiteSync {
    uint32_t Ident;
    uint32_t NumeroEntiteSync; // never 0
    TypeGenreObjetMetier GenreObjetMetier;
    uint32_t NumeroObjetMetier; // in the genre's table; never 0
    TypeCaracteristiquesComposanteEntiteSync Caracteristiques;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeComposanteEntiteSync, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEntiteSync), TAV_CHAMP(GenreObjetMetier),
                             TAV_CHAMP(NumeroObjetMetier), TAV_CHAMP(Caracteristiques))

class TXiComposanteEntiteSync_Base : public TXiClientServeur<TypeComposanteEntiteSync> {
    TAV_CLASSE_XI(TXiComposanteEntiteSync_Base, TXiClientServeur_)
public:
    // The objects are reached through the genre association; the sub-families are taken as
    // a plain table, since they sit in a lower area that may not have them yet.
    TXiComposanteEntiteSync_Base(TXiClasse &AClasses, TXiEleve &AEleves,
                                 TXiEntiteSync &AEntitesSync, TXiGroupe &AGroupes,
                                 TXiMatiere &AMatieres, TXiO365 &AO365, TXiPartieDeClasse &AParties,
                                 TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                                 TXiSousFamille &ASousFamilles);
    void DeclarerReferencements() override;
    // The reserved class, class part and group and the first placeholder teacher, read at
    // each call: the base calls it again after every read.
    void DeclarerValeursInterdites() override;

protected:
    TXiClasse &FClasses;
    TXiEleve &FEleves;
    TXiEntiteSync &FEntitesSync;
    TXiGroupe &FGroupes;
    TXiMatiere &FMatieres;
    TXiO365 &FO365;
    TXiPartieDeClasse &FParties;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiSousFamille &FSousFamilles;
    using TIndex = TIndexComparaison<TypeComposanteEntiteSync>;
    TIndex *FIndexObjet, *FIndexEntite;
};

class TXiComposanteEntiteSync : public TXiComposanteEntiteSync_Base {
    TAV_CLASSE_XI(TXiComposanteEntiteSync, TXiComposanteEntiteSync_Base)
public:
    using TXiComposanteEntiteSync_Base::TXiComposanteEntiteSync_Base;

    TCardinalDynArray ComposantesDeObjetMetier(uint32_t ANumero, TypeGenreObjetMetier AGenre) const;
    TCardinalDynArray ComposantesDeEntiteSync(uint32_t AEntite) const;
};
