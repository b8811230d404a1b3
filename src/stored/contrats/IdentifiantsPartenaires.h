#pragma once

#include "school/types/GenreRessourceSourceIdentifiant.h"

#include "core/objets/Interface.h"
#include "core/types/TypesChiffres.h"

#include <QString>

#include <cstdint>

// The identifiers outside partners give to the resources of a base: a source per partner
// and one identifier row per resource and source. Their tables and services sit above the
// stored forms; an old file's partner identifiers reach them through this, found in the
// base's extension dictionary.
struct IIdentifiantsPartenaires : IInterface {
    TAV_GUID("{6C1E0A52-3D7B-4F8E-9A41-2B5D7C9E0F13}")
    // The partner source of that name; 0 when none.
    virtual uint32_t SourceDeNom(const QString &ANom) = 0;
    // The source service's creation of a partner source (no inner identifier); its number.
    virtual uint32_t CreerSourcePartenaire(const QString &ANom) = 0;
    // The identifier service's creation of one identifier row; a refusal raises.
    virtual void CreerIdentifiant(uint32_t ANumeroRessource,
                                  TypeGenreRessourceSourceIdentifiant AGenre, uint32_t ASource,
                                  const TypeLoginChiffre &AIdentifiant) = 0;
};
