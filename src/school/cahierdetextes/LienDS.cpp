/*
 * Keeps the links from homework-book entries to the tests or evaluations they announce. Two unique
 * indexes serve the two directions: entry and genre lead to the link, genre and element lead to
 * the links of the entries that announce it. Lookups by several fields fill a zeroed key record,
 * while the getters by link number fall back to fixed values when the row is missing.
 */
#include "school/cahierdetextes/LienDS.h"

#include "data/tables/references/Referencement.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiLienDS_Base::TXiLienDS_Base(TXiCahierDeTexte &ACahiers, TXrEverer &, TXiEvaluation &)
    : TXiClientServeur(u"TXiLienDS"_s), FCahiers(ACahiers) {
    FIndexCahierGenre = CreerIndex(true, {u"NumeroCahierDeTexte"_s, u"GenreLien"_s});
    FIndexGenreLienCahier =
        CreerIndex(true, {u"GenreLien"_s, u"NumeroLien"_s, u"NumeroCahierDeTexte"_s});
    Referencements().ProposerIndex(*FIndexCahierGenre);
    Referencements().ProposerIndex(*FIndexGenreLienCahier);
}

void TXiLienDS_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCahierDeTexte"_s}, &FCahiers, false);
    // NumeroLien names a row in whichever table GenreLien selects, so the reference is declared by
    // genre and not against a single table.
    DeclarerReferencementParGenre(InfoType<TypeGenreLienDS>(), false, {u"NumeroLien"_s},
                                  u"GenreLien"_s, true);
}

void TXiLienDS::ValeursParDefautDe(TypeLienDS &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.Etat = eDS_Prevu;
}

uint32_t TXiLienDS::NumeroLienDS(uint32_t ACahierDeTexte, TypeGenreLienDS AGenre) const {
    TypeLienDS cle{};
    cle.NumeroCahierDeTexte = ACahierDeTexte;
    cle.GenreLien = AGenre;
    return FIndexCahierGenre->NumeroDeCle(&cle);
}

TCardinalDynArray TXiLienDS::LiensDeCahierDeTexte(uint32_t ACahierDeTexte) const {
    return NumerosDeChamp(*FIndexCahierGenre, &TypeLienDS::NumeroCahierDeTexte, ACahierDeTexte, 1);
}

TCardinalDynArray TXiLienDS::LiensDeElement(uint32_t AElement, TypeGenreLienDS AGenre) const {
    TypeLienDS cle{};
    cle.GenreLien = AGenre;
    cle.NumeroLien = AElement;
    // Only the two leading fields of the three-field key are filled and compared; the entry
    // number, left at 0, plays no part in the match.
    return FIndexGenreLienCahier->NumerosDeCle(&cle, 2);
}

uint32_t TXiLienDS::GetLien(uint32_t ALien, TypeGenreLienDS &AGenre) const {
    const TypeLienDS *l = Get(ALien);
    AGenre = l ? l->GenreLien : tGL_Devoir;
    return l ? l->NumeroLien : 0;
}

TypeEtatDS TXiLienDS::GetEtat(uint32_t ALien) const {
    return ChampOu(Get(ALien), &TypeLienDS::Etat, eDS_Prevu);
}
