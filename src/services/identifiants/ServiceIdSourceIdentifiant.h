/*
 * Declares the service that ties a resource, given by its number and kind, to its identifier in
 * one outside source. Callers reach it through IServiceIdSourceIdentifiant, either per row or in
 * bulk for one source. TServiceSourceIdentifiant also depends on it to clear a source's
 * identifiers before deleting the source.
 */
#pragma once

#include "services/contrats/ServiceIdSourceIdentifiant.h"
#include "services/socle/ServiceDizudo.h"

// The identifiers of the base's resources in outside sources (the rules are listed with the
// interface). A partner's identifier is 20 upper-case hexadecimal digits: the CRC-32 of the
// main establishment's national number, the row's coming identifier and a 16-bit draw, each
// low byte first.
class TServiceIdSourceIdentifiant : public TServiceDizudo, public IServiceIdSourceIdentifiant {
    TAV_INTERFACES(TServiceIdSourceIdentifiant, TServiceDizudo, IServiceIdSourceIdentifiant)
    TAV_CLASSE(TServiceIdSourceIdentifiant, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroRessource, TypeGenreRessourceSourceIdentifiant AGenreRessource,
               uint32_t ANumeroSourceIdentifiant, const TypeLoginChiffre &AIdentifiant,
               uint32_t &ANumeroCree) override;
    void CreerOuModifier(uint32_t ANumeroRessource,
                         TypeGenreRessourceSourceIdentifiant AGenreRessource,
                         uint32_t ANumeroSourceIdentifiant,
                         const TypeLoginChiffre &AIdentifiant) override;
    void ModifierIdentifiant(uint32_t ANumeroIdSourceIdentifiant,
                             const TypeLoginChiffre &AIdentifiant) override;
    // Both spans and records are borrowed: a span owns nothing, so the caller's array must stay
    // alive until the call returns.
    void AffecterIdsSourceIdentifiant(
        uint32_t ANumeroSourceIdentifiant, bool AEffacerTousLesIdAvantAffectations,
        std::span<const uint32_t> ATableauNumerosAvecIDObsoletes,
        const TypeRecAffectationsIdRessourcesSourceIdentifiantParGenre &AAffectations) override;
    // TServiceSourceIdentifiant::Supprimer calls this once per identifier while its own
    // transaction guard is open, so an exception from here also stops the deletion of the source.
    void Supprimer(uint32_t ANumeroIdSourceIdentifiant) override;
    void AffecterIdentifiant(uint32_t ANumeroSourceIdentifiant, uint32_t ANumeroRessource,
                             TypeGenreRessourceSourceIdentifiant AGenreRessource,
                             const TypeLoginChiffre &AIdentifiant,
                             bool ASupprimerAffectationAvant) override;
    void NeJamaisRapprocher(uint32_t ANumeroSourceIdentifiant, uint32_t ANumeroRessource,
                            TypeGenreRessourceSourceIdentifiant AGenreRessource) override;
    // In the format above, the 20 digits are 8 for the CRC-32, 8 for a 32-bit identifier and 4 for
    // the draw; low byte first, identifier 258 (0x00000102) reads 02010000.
    uint32_t PreparerIdentifiantsDeRessourcesPourPartenaire(
        uint32_t ANumeroSourceIdentifiant, std::span<const uint32_t> ATableauRessources,
        TypeGenreRessourceSourceIdentifiant AGenreRessource) override;

protected:
    void DefinirProxies() override;
};
