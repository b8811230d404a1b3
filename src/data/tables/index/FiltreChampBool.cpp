/*
 * Turns a field name into an index filter or declaration. ChampDeclare looks the name up in the
 * table's field descriptions and VerifierChampDeclare raises unless the type fits, so a wrong name
 * fails when the index is declared, not when a row is read. What remains for each row is one byte
 * read at a known offset.
 */
#include "data/tables/index/FiltreChampBool.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/types/InfoChamp.h"
#include "data/tables/coeur/CustomXi.h"

TAV_RESSOURCE(FiltreChampBool, RS_ChampInexistant,
              "Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non "
              "renseignées ! : ")
TAV_RESSOURCE(FiltreChampBool, RS_ChampNonBooleen,
              "Erreur lors de la création de l'index : le champ \"%s\" n'est pas un booléen")
TAV_RESSOURCE(
    FiltreChampBool, RS_ChampNonEntier,
    "Erreur lors de la création de l'index : le champ \"%s\" n'est pas un entier de 32 bits")

void VerifierChampDeclare(const TInfoChamp *AChamp, const QString &ANom, TypeChampDeclare AType) {
    // Tested first: the checks below read through AChamp.
    if (!AChamp)
        throw EExceptionErreurCreationIndex(
            Format(ChargerChaineRessourceTraduite(FiltreChampBool_RS_ChampInexistant), ANom));
    if (AType == TypeChampDeclare::cdBooleen && AChamp->Info != InfoType<bool>())
        throw EExceptionErreurCreationIndex(
            Format(ChargerChaineRessourceTraduite(FiltreChampBool_RS_ChampNonBooleen), ANom));
    // Kind and size must both fit: an integer field of 2 bytes is refused.
    if (AType == TypeChampDeclare::cdEntier &&
        (AChamp->Kind != TypeKind::tkInteger || AChamp->Taille != 4))
        throw EExceptionErreurCreationIndex(
            Format(ChargerChaineRessourceTraduite(FiltreChampBool_RS_ChampNonEntier), ANom));
}

const TInfoChamp *ChampDeclare(const TCustomXi &ATable, const QString &AChamp,
                               TypeChampDeclare AType) {
    const TInfoChamp *c = ATable.GetInfosChamps().GetInfoChamp(AChamp);
    VerifierChampDeclare(c, AChamp, AType);
    return c;
}

TFiltreArticle CreerFiltreChampBool(const TCustomXi &ATable, const QString &AChamp) {
    if (AChamp.isEmpty()) return {};
    const bool inverse = AChamp.startsWith(u'!');
    const int32_t offset =
        ChampDeclare(ATable, inverse ? AChamp.mid(1) : AChamp, TypeChampDeclare::cdBooleen)
            ->FOffset;
    // Offset and flag are captured by value, so the filter keeps no link to the name or the field
    // description.
    return [offset, inverse](const void *ARecord) {
        // With "!", a byte of 0 gives false != true, so the row is kept; a byte of 1 gives true !=
        // true, so it is dropped.
        return (static_cast<const uint8_t *>(ARecord)[offset] != 0) != inverse;
    };
}

TAuxDeclIndex CreerFiltreChampBool(const TCustomXi &ATable, const QString &AChamp, bool AUnique) {
    const TAuxDeclIndex tous = TAuxDeclIndex::Unique(AUnique);
    // Without a name the filter made below would be empty, and it must not be called.
    if (AChamp.isEmpty()) return tous;
    const TFiltreArticle filtre = CreerFiltreChampBool(ATable, AChamp);
    const TypeModeIndexation mode = tous.Mode;
    return TAuxDeclIndex{mode, [filtre, mode](const void *ARecord) {
                             return filtre(ARecord) ? mode : TypeModeIndexation::modeNonIndexe;
                         }};
}
