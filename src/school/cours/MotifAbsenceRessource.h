#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/cours/StatutDEP.h"
#include "school/cours/StatutMotif.h"
#include "school/types/GenreRessource.h"

#include <QString>
#include <array>
#include <cstdint>

// Why a resource is absent, with how the motive counts for each resource genre.
struct TypeMotifAbsenceRessource {
    uint32_t Ident;
    TypeOrigineCreationMotifAbsenceRessource OrigineCreation; // each predefined motive once
    TColor CouleurMotif;
    TypeTableauStatutsMotifs StatutMotif; // by TypeGenreRessource
    QString Libelle;                      // unique as typed
    TypeStatutDEP StatutDEP;
    uint32_t NumeroEtiquette; // the course label; 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMotifAbsenceRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(CouleurMotif),
                             TAV_CHAMP_INDEXE(StatutMotif, TypeGenreRessource), TAV_CHAMP(Libelle),
                             TAV_CHAMP(StatutDEP), TAV_CHAMP(NumeroEtiquette))

class TXiMotifAbsenceRessource_Base : public TXiClientServeur<TypeMotifAbsenceRessource> {
    TAV_CLASSE_XI(TXiMotifAbsenceRessource_Base, TXiClientServeur_)
public:
    explicit TXiMotifAbsenceRessource_Base(TXiEtiquetteCours &AEtiquettes);
    void DeclarerReferencements() override;

    virtual TypeModeIndexation
    ModeIndexOrigineCreation(const TypeMotifAbsenceRessource &ARecord) const = 0;

protected:
    TXiEtiquetteCours &FEtiquettes;
    TIndexComparaison<TypeMotifAbsenceRessource> *FIndexLibelle; // unique
    TIndexComparaison<TypeMotifAbsenceRessource> *FIndexOrigine;
    TIndexComparaison<TypeMotifAbsenceRessource> *FIndexLibelleSansCasse;
    TIndexComparaison<TypeMotifAbsenceRessource> *FIndexEtiquette;
};

class TXiMotifAbsenceRessource : public TXiMotifAbsenceRessource_Base {
    TAV_CLASSE_XI(TXiMotifAbsenceRessource, TXiMotifAbsenceRessource_Base)
public:
    static constexpr TColor CouleurAbsente = 0xFFFFFF; // white

    explicit TXiMotifAbsenceRessource(TXiEtiquetteCours &AEtiquettes);

    // Unique for a predefined origin; the user's motives are left out.
    TypeModeIndexation
    ModeIndexOrigineCreation(const TypeMotifAbsenceRessource &ARecord) const override;
    // Predefined motives may change but not go.
    bool EstSupprimable(uint32_t ANumero) const override;
    // Empties the cache of predefined motives too.
    void Vider() override;
    // Empties this table, then takes ASource's rows and its cache of predefined motives.
    void CopierDepuis(const TXiMotifAbsenceRessource &ASource);

    // False for a missing motive.
    bool EstPredefini(uint32_t ANumero) const;
    // The cache of the predefined motives' numbers, filled by whoever creates them; it
    // follows rollbacks, and a deleted row leaves it.
    uint32_t GetNumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine) const;
    void SetNumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine,
                                 uint32_t ANumero);

    // Staff read the teachers' status; smAucun for a missing motive.
    TypeStatutMotif StatutMotifPourGenre(uint32_t ANumero, TypeGenreRessource AGenre) const;
    // The genres whose status is set, staff with the teachers.
    TypeGenresRessource GenresConcernes(uint32_t ANumero) const;
    // "Aucun" for a missing motive.
    QString LibelleStatutMotif(uint32_t ANumero, TypeGenreRessource AGenre) const;
    // White for a missing motive.
    TColor CouleurDeMotif(uint32_t ANumero) const;
    // 0 for a missing motive.
    TColor GetCouleurMotif(uint32_t ANumero) const;
    QString LibelleDeMotif(uint32_t ANumero) const;
    TypeStatutDEP GetStatutDEP(uint32_t ANumero) const;
    uint32_t GetNumeroEtiquette(uint32_t ANumero) const;
    TCardinalDynArray MotifsDeEtiquette(uint32_t AEtiquette) const;

private:
    std::array<TCelluleTransactionnelle, NombreOriginesMotifAbsenceRessource> FPredefinis;
};
