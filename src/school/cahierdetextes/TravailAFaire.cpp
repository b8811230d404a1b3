/*
 * Sets up the table of works to do with an index on their date, and reads single fields of a row
 * from its number.
 */
#include "school/cahierdetextes/TravailAFaire.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiTravailAFaire_Base::TXiTravailAFaire_Base() : TXiClientServeur(u"TXiTravailAFaire"_s) {
    FIndexDate = CreerIndex(false, {u"Date"_s});
}

TDateTime TXiTravailAFaire::GetDate(uint32_t ATravail) const {
    return ChampOu(Get(ATravail), &TypeTravailAFaire::Date);
}

bool TXiTravailAFaire::GetPourTous(uint32_t ATravail) const {
    return ChampOu(Get(ATravail), &TypeTravailAFaire::PourTous);
}

TypeGenreRenduTAF TXiTravailAFaire::GetGenreRendu(uint32_t ATravail) const {
    // The fallback is named explicitly, so the answer without a row is GRTAF_AucunRendu.
    return ChampOu(Get(ATravail), &TypeTravailAFaire::GenreRendu, GRTAF_AucunRendu);
}
