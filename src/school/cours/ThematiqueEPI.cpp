/*
 * Implements the table of teaching themes, where the stored origin decides whether a theme may be
 * edited or deleted: only those of origin OCTEPI_Utilisateur may, which is also what new records
 * get.
 */
#include "school/cours/ThematiqueEPI.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiThematiqueEPI_Base::TXiThematiqueEPI_Base() : TXiClientServeur(u"TXiThematiqueEPI"_s) {
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    // Unique, so two labels differing only in case or accents cannot coexist.
    FIndexLibelleSansCasse = CreerIndex(true, {u"Libelle^"_s});
}

void TXiThematiqueEPI::ValeursParDefautDe(TypeThematiqueEPI &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCTEPI_Utilisateur;
}

bool TXiThematiqueEPI::EstModifiable(uint32_t ANumero) const {
    return OrigineCreation(ANumero) == OCTEPI_Utilisateur;
}

bool TXiThematiqueEPI::EstSupprimable(uint32_t ANumero) const {
    return OrigineCreation(ANumero) == OCTEPI_Utilisateur;
}

TypeOrigineCreationThematiqueEPI TXiThematiqueEPI::OrigineCreation(uint32_t ANumero) const {
    // The fallback makes EstModifiable and EstSupprimable true for a missing number.
    return ChampOu(Get(ANumero), &TypeThematiqueEPI::OrigineCreation, OCTEPI_Utilisateur);
}

QString TXiThematiqueEPI::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeThematiqueEPI::Libelle);
}
