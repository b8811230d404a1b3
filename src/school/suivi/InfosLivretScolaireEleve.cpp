/*
 * Keeps one row of school booklet data per pupil and level, with three comments that each carry
 * their own author. The comments are separate fields of the row: GetInfosAvisCommentaire goes from
 * a kind to its field, while ChampsCommentaires supplies the field names from which the author
 * indexes and references are built. Searches by pupil, level or opinion use an index; the search
 * by author walks the table and tests the comments through GetInfosAvisCommentaire.
 */
#include "school/suivi/InfosLivretScolaireEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TInfosAvisCommentaire GetInfosAvisCommentaire(const TypeInfosLivretScolaireEleve &AInfos,
                                              TypeAvisCommentaire AGenre) {
    // Without a default case, compilers can warn when a new kind is not handled. A value outside
    // the enum, such as 3, falls through to the blank comment below. The result is a copy, so
    // changing it leaves the row as it was.
    switch (AGenre) {
    case tac_ChefEtablissement: return AInfos.InfosAvisCommentaireCE;
    case tac_Engagement: return AInfos.InfosAvisCommentaireEngagement;
    case tac_Investissement: return AInfos.InfosAvisCommentaireInvestissement;
    }
    return TInfosAvisCommentaire{};
}

namespace {
// The order must match the list of index pointers in the constructor; swapping two names would
// build an author index on the wrong comment.
const QString ChampsCommentaires[] = {u"InfosAvisCommentaireCE"_s,
                                      u"InfosAvisCommentaireEngagement"_s,
                                      u"InfosAvisCommentaireInvestissement"_s};
} // namespace

TXiInfosLivretScolaireEleve_Base::TXiInfosLivretScolaireEleve_Base(TXiAvisChefDEtablissement &AAvis,
                                                                   TXiEleve &AEleves,
                                                                   TXiNiveau &ANiveaux,
                                                                   TXiPersonnel &APersonnels,
                                                                   TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiInfosLivretScolaireEleve"_s), FAvis(AAvis), FEleves(AEleves),
      FNiveaux(ANiveaux), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    // Unique: one row per pupil and level. With the pupil first, the same index also serves
    // InfosDEleve.
    FIndexEleveNiveau = CreerIndex(true, {u"NumeroEleve"_s, u"NumeroNiveau"_s});
    FIndexNiveauAvis = CreerIndex(false, {u"NumeroNiveau"_s, u"NumeroAvisChefDetablissement"_s});
    FIndexAvis = CreerIndex(false, {u"NumeroAvisChefDetablissement"_s});
    // Addresses of the members, so that the loop can assign them. For i = 1,
    // FIndexAuteurEngagement gets the key InfosAvisCommentaireEngagement.GenreIndividu, then
    // InfosAvisCommentaireEngagement.NumeroIndividu.
    TIndexComparaison<TypeInfosLivretScolaireEleve> **auteurs[] = {
        &FIndexAuteurCE, &FIndexAuteurEngagement, &FIndexAuteurInvestissement};
    for (int i = 0; i < 3; ++i)
        *auteurs[i] = CreerIndex(false, {ChampsCommentaires[i] + u".GenreIndividu"_s,
                                         ChampsCommentaires[i] + u".NumeroIndividu"_s});
    // Has to follow the loop above: this list copies the pointers, and the three author indexes
    // have no value before it.
    for (auto *index : {FIndexEleveNiveau, FIndexNiveauAvis, FIndexAvis, FIndexAuteurCE,
                        FIndexAuteurEngagement, FIndexAuteurInvestissement})
        Referencements().ProposerIndex(*index);
}

void TXiInfosLivretScolaireEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAvisChefDetablissement"_s}, &FAvis, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
    // The genre field says which table the author's number belongs to, so the two are declared
    // together. The number may be 0 for no author, and only three genres are listed, without the
    // placement tutors and guardians allowed for attached documents.
    for (const QString &champ : ChampsCommentaires)
        DeclarerReferenceAuteur(*this, champ + u".NumeroIndividu"_s, champ + u".GenreIndividu"_s,
                                true, {GIA_Administratif, GIA_Personnel, GIA_Professeur});
}

uint32_t TXiInfosLivretScolaireEleve::NumeroDInfos(uint32_t AEleve, uint32_t ANiveau) const {
    TypeInfosLivretScolaireEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroNiveau = ANiveau;
    return FIndexEleveNiveau->NumeroDeCle(&cle);
}

TCardinalDynArray TXiInfosLivretScolaireEleve::InfosDEleve(uint32_t AEleve) const {
    // Only the first key field, the pupil, is compared, which returns the pupil's rows for all
    // levels.
    return NumerosDeChamp(*FIndexEleveNiveau, &TypeInfosLivretScolaireEleve::NumeroEleve, AEleve,
                          1);
}

TCardinalDynArray TXiInfosLivretScolaireEleve::InfosDAvis(uint32_t AAvis) const {
    return NumerosDeChamp(*FIndexAvis, &TypeInfosLivretScolaireEleve::NumeroAvisChefDetablissement,
                          AAvis);
}

bool TXiInfosLivretScolaireEleve::InfosAvisCommentaire(uint32_t ANumero, TypeAvisCommentaire AGenre,
                                                       TInfosAvisCommentaire &AInfos) const {
    const TypeInfosLivretScolaireEleve *r = Get(ANumero);
    // AInfos is overwritten in both cases, so a missing row blanks whatever the caller had in it.
    // The return value speaks of the row only: an existing row with an empty comment still gives
    // true.
    AInfos = r ? GetInfosAvisCommentaire(*r, AGenre) : TInfosAvisCommentaire{};
    return r != nullptr;
}

TCardinalDynArray TXiInfosLivretScolaireEleve::InfosDAuteur(uint32_t AIndividu,
                                                            TypeGenreIndividuAuteur AGenreIndividu,
                                                            TypesAvisCommentaire AGenres) const {
    TCardinalDynArray r;
    // A single pass tests the three comments of a row together; the result follows the order of
    // the table, and the cost grows with its size.
    for (const uint32_t n : *this) {
        const TypeInfosLivretScolaireEleve *infos = Get(n);
        for (const TypeAvisCommentaire genre :
             {tac_ChefEtablissement, tac_Engagement, tac_Investissement}) {
            const TInfosAvisCommentaire c = GetInfosAvisCommentaire(*infos, genre);
            // Kind, genre and number must all match on the same comment. An empty AGenres
            // therefore finds nothing, and an AIndividu of 0 finds the comments without an author
            // stored under that genre.
            if (AGenres.Contient(genre) && c.GenreIndividu == AGenreIndividu &&
                c.NumeroIndividu == AIndividu) {
                r.append(n);
                // Stops at the first match, so a row where the same person wrote two of the
                // comments is listed once.
                break;
            }
        }
    }
    return r;
}
