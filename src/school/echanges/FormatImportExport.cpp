/*
 * Sets up the table of import and export formats, with its link to external files, and offers
 * lookups by label and by number. The label index is unique, so a label leads to one format at
 * most.
 */
#include "school/echanges/FormatImportExport.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiFormatImportExport_Base::TXiFormatImportExport_Base(TXiFichierExterne &AFichiersExternes)
    : TXiClientServeur(u"TXiFormatImportExport"_s), FFichiersExternes(AFichiersExternes) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexFichier = CreerIndex(false, {u"NumeroFichierExterne"_s});
    FIndexImportGenre = CreerIndex(false, {u"FormatDImport"_s, u"GenreParametre"_s});
    Referencements().ProposerIndex(*FIndexFichier);
}

void TXiFormatImportExport_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFichierExterne"_s}, &FFichiersExternes, true);
}

uint32_t TXiFormatImportExport::NumeroFormatDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeFormatImportExport::Libelle, ALibelle);
}

// Adds the extension without looking at the name: "notes" gives "notes.xml", and "notes.xml" would
// give "notes.xml.xml".
QString TXiFormatImportExport::NomFichierFormat(const QString &ANom) { return ANom + u".xml"_s; }

bool TXiFormatImportExport::EstFormatDImport(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeFormatImportExport::FormatDImport);
}
