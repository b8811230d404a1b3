#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/StatsUtilisateurInternet.h"

#include <array>
#include <cstdint>

// The connection days of a year as stored: month i at entry i.
using TypeTableauAnnuel = std::array<TypeDomaineJours, 12>;

// "STATSUTILISATEURINTERNET": on which days of each month a web user connected. The user is a
// row of the table of the space's users; a space without users gives the genre error.
struct TypeNetStatsUtilisateurInternet {
    uint32_t Ident;
    TypeGenreEspace Espace;
    uint32_t IdentUtilisateur;
    uint32_t RangUtilisateur;
    TypeTableauAnnuel Connexion;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStatsUtilisateurInternet, TAV_CHAMP(Ident), TAV_CHAMP(Espace),
                             TAV_CHAMP(IdentUtilisateur), TAV_CHAMP(RangUtilisateur),
                             TAV_CHAMP(Connexion))

struct TDescriptionNetStatsUtilisateurInternet {
    static const TReferenceGenreVuz<TypeStatsUtilisateurInternet, TypeNetStatsUtilisateurInternet>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Espace = ADe.Espace;
        AVers.RangUtilisateur = ADe.RangUtilisateur;
        CopierConnexion(ADe.Connexion, AVers.Connexion);
    }
    static void CopierConnexion(const TypeTableauAnnuel &ADe, TypeTableauFixeDeDomaineJour &AVers);
    static void CopierConnexion(const TypeTableauFixeDeDomaineJour &ADe, TypeTableauAnnuel &AVers);
};

class TNetStatsUtilisateurInternet
    : public TNetRelationGenreVuz<TypeStatsUtilisateurInternet, TypeNetStatsUtilisateurInternet,
                                  TDescriptionNetStatsUtilisateurInternet> {
    TAV_CLASSE(TNetStatsUtilisateurInternet, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurStatsUtilisateurInternet {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
