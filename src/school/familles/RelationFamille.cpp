/*
 * Finds under which families and sub-families an element is filed, and which elements a family or
 * sub-family holds. An element is known by its number and its kind, so the lookups that start from
 * an element put both in the search record. Most queries read one of four indexes built by the
 * base constructor, while the search by family and kind goes through the whole table. The queries
 * limited to one family refine the result of RelationsDeElement instead of using an index of their
 * own.
 */
#include "school/familles/RelationFamille.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiRelationFamille_Base::TXiRelationFamille_Base(TXiClasse &, TXiCours &, TXiEleve &,
                                                 TXiFamille &AFamilles, TXiGroupe &, TXiMateriel &,
                                                 TXiMatiere &, TXiPersonnel &, TXiProfesseur &,
                                                 TXiResponsable &, TXiSalle &,
                                                 TXiSousFamille &ASousFamilles)
    : TXiClientServeur(u"TXiRelationFamille"_s), FFamilles(AFamilles),
      FSousFamilles(ASousFamilles) {
    // Unique, so an element is filed at most once in a sub-family. With the sub-family as first
    // field, the index also serves RelationsDeSousFamille, which searches on that field alone.
    FIndexSousFamilleElement =
        CreerIndex(true, {u"NumeroSousFamille"_s, u"NumeroElement"_s, u"GenreFamilleElement"_s});
    // Adds the family to the element pair, so that a search on the first two fields returns the
    // rows by family number.
    FIndexElementFamille =
        CreerIndex(false, {u"NumeroElement"_s, u"GenreFamilleElement"_s, u"NumeroFamille"_s});
    // Holds exactly the element pair and, unlike the index above, is offered to the references.
    FIndexElement = CreerIndex(false, {u"NumeroElement"_s, u"GenreFamilleElement"_s});
    FIndexFamille = CreerIndex(false, {u"NumeroFamille"_s});
    Referencements().ProposerIndex(*FIndexSousFamilleElement);
    Referencements().ProposerIndex(*FIndexElement);
    Referencements().ProposerIndex(*FIndexFamille);
}

void TXiRelationFamille_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFamille"_s}, &FFamilles, false);
    DeclarerReferencement({u"NumeroSousFamille"_s}, &FSousFamilles, false);
    // The element may belong to any of several tables, so its reference is resolved through the
    // kind, whereas family and sub-family each have one fixed table.
    DeclarerReferencementParGenre(InfoType<TypeGenreFamille>(), false, {u"NumeroElement"_s},
                                  u"GenreFamilleElement"_s, false);
}

// The kind is part of the key because numbers are only distinct within one table: class 5 and
// pupil 5 can both be filed in the same sub-family.
uint32_t TXiRelationFamille::NumeroRelation(uint32_t ASousFamille, uint32_t AElement,
                                            TypeGenreFamille AGenre) const {
    TypeRelationFamille cle{};
    cle.NumeroSousFamille = ASousFamille;
    cle.NumeroElement = AElement;
    cle.GenreFamilleElement = AGenre;
    return FIndexSousFamilleElement->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationFamille::RelationsDeElement(uint32_t AElement,
                                                         TypeGenreFamille AGenre) const {
    TypeRelationFamille cle{};
    cle.NumeroElement = AElement;
    cle.GenreFamilleElement = AGenre;
    return FIndexElement->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationFamille::RelationsDeFamille(uint32_t AFamille) const {
    // The final 1 limits the comparison to the first key field.
    return NumerosDeChamp(*FIndexFamille, &TypeRelationFamille::NumeroFamille, AFamille, 1);
}

TCardinalDynArray TXiRelationFamille::RelationsDeSousFamille(uint32_t ASousFamille) const {
    return NumerosDeChamp(*FIndexSousFamilleElement, &TypeRelationFamille::NumeroSousFamille,
                          ASousFamille, 1);
}

TCardinalDynArray TXiRelationFamille::SousFamillesDeElement(uint32_t AElement,
                                                            TypeGenreFamille AGenre) const {
    TypeRelationFamille cle{};
    cle.NumeroElement = AElement;
    cle.GenreFamilleElement = AGenre;
    TCardinalDynArray r;
    // The prefix of 2 leaves the family free, which gives the order by family. An element filed in
    // two sub-families of one family gives two entries.
    for (uint32_t n : FIndexElementFamille->NumerosDeCle(&cle, 2))
        if (const TypeRelationFamille *e = Get(n)) r.append(e->NumeroSousFamille);
    return r;
}

TCardinalDynArray TXiRelationFamille::RelationsDeFamilleEtGenre(uint32_t AFamille,
                                                                TypeGenreFamille AGenre) const {
    TCardinalDynArray r;
    // No index begins with both family and kind, so every row is read and the cost grows with the
    // size of the table.
    for (uint32_t n : TousLesNumeros()) {
        const TypeRelationFamille *e = Get(n);
        if (e && e->NumeroFamille == AFamille && e->GenreFamilleElement == AGenre) r.append(n);
    }
    return r;
}

// Starts from the rows of the element rather than those of the family, then keeps the ones of the
// wanted family.
TCardinalDynArray TXiRelationFamille::RelationsDeElementDansFamille(uint32_t AFamille,
                                                                    uint32_t AElement,
                                                                    TypeGenreFamille AGenre) const {
    TCardinalDynArray r;
    for (uint32_t n : RelationsDeElement(AElement, AGenre)) {
        const TypeRelationFamille *e = Get(n);
        if (e && e->NumeroFamille == AFamille) r.append(n);
    }
    return r;
}

TCardinalDynArray
TXiRelationFamille::SousFamillesDeElementDansFamille(uint32_t AFamille, uint32_t AElement,
                                                     TypeGenreFamille AGenre) const {
    TCardinalDynArray r;
    for (uint32_t n : RelationsDeElementDansFamille(AFamille, AElement, AGenre)) {
        // The row can be read without a test because RelationsDeElementDansFamille only keeps
        // numbers whose row it has found.
        const uint32_t sousFamille = Get(n)->NumeroSousFamille;
        // A row may name a sub-family that is no longer in its table; such numbers are left out.
        if (FSousFamilles.Existe(sousFamille)) r.append(sousFamille);
    }
    // The sort gives the ascending order and must precede std::unique, which only removes equal
    // neighbours: 9, 4 becomes 4, 9.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// True as soon as one of the courses is filed in the sub-family; the search stops there. An empty
// list gives false.
bool TXiRelationFamille::EstCoursDansSousFamille(std::span<const uint32_t> ACours,
                                                 uint32_t ASousFamille) const {
    return std::any_of(ACours.begin(), ACours.end(), [&](uint32_t ACoursN) {
        return NumeroRelation(ASousFamille, ACoursN, FAM_Cours) != 0;
    });
}
