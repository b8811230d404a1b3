#include "school/echanges/TypesExportation.h"

#include "school/types/GenreSourceIdentifiant.h"

TypeExportPartenaire ExportPartenaireDepuisCode(const QString &ACode) {
    return ACode == NomsPartenairesSourceIdentifiant()[1] ? TypeExportPartenaire::Plurilogic
                                                          : TypeExportPartenaire::Aucun;
}
