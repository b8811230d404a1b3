#pragma once

#include "core/crypto/LoginChiffre.h"
#include "core/types/TypesChiffres.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>

#include <cstdint>

// The last connection of one individual.
struct TypeInfosConnexion {
    uint32_t Ident;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // in the genre's table; 0: none
    double DerniereConnexion;
    QString AdresseIP;
    // Enciphered in memory like the cloud tokens; the stored form keeps its text.
    TypeLoginChiffre Jeton;
    QString Parametres;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfosConnexion, TAV_CHAMP(Ident), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP_DATE(DerniereConnexion),
                             TAV_CHAMP(AdresseIP), TAV_CHAMP(Jeton), TAV_CHAMP(Parametres))

class TXiInfosConnexion_Base : public TXiClientServeur<TypeInfosConnexion> {
    TAV_CLASSE_XI(TXiInfosConnexion_Base, TXiClientServeur_)
public:
    // The individuals are reached through the genre association; the tables are kept for
    // the services.
    TXiInfosConnexion_Base(TXiEleve &AEleves, TXiInspecteurPedagogique &AInspecteurs,
                           TXiMaitreDeStage &AMaitresDeStage, TXiPersonnel &APersonnels,
                           TXiProfesseur &AProfesseurs, TXiResponsable &AResponsables);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiInspecteurPedagogique &FInspecteurs;
    TXiMaitreDeStage &FMaitresDeStage;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiResponsable &FResponsables;
    using TIndex = TIndexComparaison<TypeInfosConnexion>;
    TIndex *FIndexIndividu;  // unique: one row per individual
    TIndex *FIndexConnexion; // most recent connection first
};

class TXiInfosConnexion : public TXiInfosConnexion_Base {
    TAV_CLASSE_XI(TXiInfosConnexion, TXiInfosConnexion_Base)
public:
    using TXiInfosConnexion_Base::TXiInfosConnexion_Base;

    uint32_t NumeroInfosConnexion(TypeGenreIndividuAuteur AGenre, uint32_t ANumero) const;
};
