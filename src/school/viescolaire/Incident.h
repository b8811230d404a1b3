#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;

// An incident: when and where it happened, who reported it, who saw it and who gave it the
// RA mark. Every individual is referenced by its genre.
struct TypeIncident {
    uint32_t Ident;
    double DateHeure;
    uint32_t NumeroLieuDossier; // 0: none
    QString Description;
    uint32_t Gravite;
    QString Commentaire;
    TypeGenreIndividuAuteur GenreRapporteur;
    uint32_t NumeroRapporteur; // 0: none
    bool MessageEnvoye;
    bool EstExtrait;
    bool VU;
    TypeGenreIndividuAuteur GenreIndividuVU;
    uint32_t NumeroIndividuVU; // 0: none
    bool RA;
    TypeGenreIndividuAuteur GenreIndividuRA;
    uint32_t NumeroIndividuRA; // 0: none
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeIncident, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateHeure),
                             TAV_CHAMP(NumeroLieuDossier), TAV_CHAMP(Description),
                             TAV_CHAMP(Gravite), TAV_CHAMP(Commentaire), TAV_CHAMP(GenreRapporteur),
                             TAV_CHAMP(NumeroRapporteur), TAV_CHAMP(MessageEnvoye),
                             TAV_CHAMP(EstExtrait), TAV_CHAMP(VU), TAV_CHAMP(GenreIndividuVU),
                             TAV_CHAMP(NumeroIndividuVU), TAV_CHAMP(RA), TAV_CHAMP(GenreIndividuRA),
                             TAV_CHAMP(NumeroIndividuRA), TAV_CHAMP(PublicationWeb))

class TXiIncident : public TXiClientServeur<TypeIncident> {
    TAV_CLASSE_XI(TXiIncident, TXiClientServeur_)
public:
    // The staff and teachers are not held: the individuals are referenced by genre.
    TXiIncident(TXiLieuDossier &ALieux, TXiPersonnel &, TXiProfesseur &);
    void DeclarerReferencements() override;

    // 0 for a missing incident.
    double GetDateHeure(uint32_t AIncident) const;
    // GIA_Administratif for a missing incident.
    TypeGenreIndividuAuteur GetGenreRapporteur(uint32_t AIncident) const;
    uint32_t GetNumeroRapporteur(uint32_t AIncident) const;
    TCardinalDynArray IncidentsDeLieu(uint32_t ALieu) const;
    // Oldest first.
    TCardinalDynArray IncidentsDeRapporteur(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray IncidentsDIndividuRA(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray IncidentsDIndividuVU(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;

private:
    TXiLieuDossier &FLieux;
    TIndexComparaison<TypeIncident> *FIndexDate;
    TIndexComparaison<TypeIncident> *FIndexExtrait; // extracted rows first
    TIndexComparaison<TypeIncident> *FIndexRapporteurDate;
    TIndexComparaison<TypeIncident> *FIndexLieu;
    TIndexComparaison<TypeIncident> *FIndexRA;
    TIndexComparaison<TypeIncident> *FIndexVU;
};
