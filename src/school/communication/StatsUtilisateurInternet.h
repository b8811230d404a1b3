#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreEspace.h"

#include <array>
#include <cstdint>

class TXiEleve;
class TXiInspecteurPedagogique;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

// The days of a month (bit d for day d, 1 to 31).
using TypeDomaineJours = uint32_t;

// Twelve months of connection days. Positions outside 0..11 read empty and write nothing.
struct TypeTableauFixeDeDomaineJour {
    std::array<TypeDomaineJours, 12> FValeurs{};

    TypeDomaineJours GetValeur(int32_t AIndice) const {
        return AIndice >= 0 && AIndice < 12 ? FValeurs[size_t(AIndice)] : 0;
    }
    void SetValeur(int32_t AIndice, TypeDomaineJours AValeur) {
        if (AIndice >= 0 && AIndice < 12) FValeurs[size_t(AIndice)] = AValeur;
    }
    friend bool operator==(const TypeTableauFixeDeDomaineJour &,
                           const TypeTableauFixeDeDomaineJour &) = default;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeTableauFixeDeDomaineJour, TAV_CHAMP(FValeurs))

// On which days of each month a web user connected, one row per (space, user, rank).
struct TypeStatsUtilisateurInternet {
    uint32_t Ident;
    TypeGenreEspace Espace;
    uint32_t NumeroUtilisateur; // in the table of the space
    uint32_t RangUtilisateur;
    TypeTableauFixeDeDomaineJour Connexion;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeStatsUtilisateurInternet, TAV_CHAMP(Ident), TAV_CHAMP(Espace),
                             TAV_CHAMP(NumeroUtilisateur), TAV_CHAMP(RangUtilisateur),
                             TAV_CHAMP(Connexion))

class TXiStatsUtilisateurInternet_Base : public TXiClientServeur<TypeStatsUtilisateurInternet> {
    TAV_CLASSE_XI(TXiStatsUtilisateurInternet_Base, TXiClientServeur_)
public:
    // The users' tables are reached through the spaces' genre association.
    TXiStatsUtilisateurInternet_Base(TXiEleve &AEleves, TXiInspecteurPedagogique &AInspecteurs,
                                     TXiMaitreDeStage &AMaitresDeStage, TXiPersonnel &APersonnels,
                                     TXiProfesseur &AProfesseurs, TXiResponsable &AResponsables);
    void DeclarerReferencements() override;

protected:
    TIndexComparaison<TypeStatsUtilisateurInternet> *FIndexEspaceUtilisateurRang; // unique
    TIndexComparaison<TypeStatsUtilisateurInternet> *FIndexEspace;
};

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
    TAV_CLASSE_XI(TXiStatsUtilisateurInternet, TXiStatsUtilisateurInternet_Base)
public:
    using TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base;

    // Every rank of the user in the space, by rank.
    void StatsDeUtilisateur(TCardinalDynArray &AStats, TypeGenreEspace AEspace,
                            uint32_t AUtilisateur) const;
};
