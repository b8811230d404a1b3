/*
 * Keeps the places where events of pupil files happen, indexed by genre and name, by origin, and
 * by name alone, where repeats are allowed.
 */
#include "school/viescolaire/LieuDossier.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiLieuDossier::TXiLieuDossier() : TXiClientServeur(u"TXiLieuDossier"_s) {
    FIndexGenreNom = CreerIndex(true, {u"GenreLieu"_s, u"Nom"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexNom = CreerIndex(false, {u"Nom"_s});
}

QString TXiLieuDossier::GetNom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLieuDossier::Nom);
}
