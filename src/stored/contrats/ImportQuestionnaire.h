#pragma once

#include "school/viescolaire/QCM.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// The questionnaire reader and the questionnaire service's deletion, as the installation of
// the shipped questionnaires calls them: the reader makes a questionnaire, its document and
// its solutions from an XML file, and a deletion takes the questionnaire's document and runs
// with it. Found in the base's extension dictionary; without it nothing is installed, and the
// installation says so.
struct IImportQuestionnaire : IInterface {
    TAV_GUID("{4A7C2E91-6D3B-4F58-B2A0-9E1F5C8D3B76}")
    // The questionnaire made from the file AChemin for its owner (also its author), the file's
    // name ANomFichierSource kept with its document; 0 when the file does not read.
    virtual uint32_t Importer(const QString &AChemin,
                              TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                              uint32_t AProprietaire, uint32_t AAuteur,
                              const QString &ANomFichierSource) = 0;
    // Each one deleted, the others still tried after a refusal; a refusal raises once all
    // were tried.
    virtual void Supprimer(const TCardinalDynArray &AQuestionnaires) = 0;

protected:
    ~IImportQuestionnaire() = default;
};
