/*
 * Links nodes of the competence tree to pillars and answers in both directions: the pillars of a
 * node and the nodes of a pillar. A link set on a node takes precedence over what its parent would
 * give, so a node inherits only while it has no pillar of its own. PiliersDElement applies this
 * rule by climbing the tree, ElementsDuPilier by going down it; the two must stay in step. Levels
 * and parents come from the competence, element and sub-item tables, while the links come from
 * this table's two indexes.
 */
#include "school/notation/LienSocle.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiLienSocle_Base::TXiLienSocle_Base(TXiCompetence &ACompetences,
                                     TXiElementPilierDeCompetence &AElements,
                                     TXiPilierDeCompetence &APiliers, TXiSousItem &ASousItems)
    : TXiClientServeur(u"TXiLienSocle"_s), FCompetences(ACompetences), FElements(AElements),
      FPiliers(APiliers), FSousItems(ASousItems) {
    const QString pilier = u"NumeroPilierDeCompetence"_s;
    // Genre and number come first so that LiensDElement can search on these two fields alone,
    // whatever the pillar.
    FIndexElement = CreerIndex(
        true, {u"GenreElementCompetenceSource"_s, u"NumeroElementCompetenceSource"_s, pilier});
    FIndexPilier = CreerIndex(false, {pilier});
}

void TXiLienSocle_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPilierDeCompetence"_s}, &FPiliers, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreElementCompetence>(), false,
                                  {u"NumeroElementCompetenceSource"_s},
                                  u"GenreElementCompetenceSource"_s, false);
}

namespace {
// The fields not set here are zero, and a pillar left out is 0.
TypeLienSocle Cle(TypeGenreElementCompetence AGenre, uint32_t ANumero, uint32_t APilier = 0) {
    TypeLienSocle r{};
    r.GenreElementCompetenceSource = AGenre;
    r.NumeroElementCompetenceSource = ANumero;
    r.NumeroPilierDeCompetence = APilier;
    return r;
}
} // namespace

uint32_t TXiLienSocle::LienDElementEtPilier(TypeGenreElementCompetence AGenre, uint32_t ANumero,
                                            uint32_t APilier) const {
    const TypeLienSocle cle = Cle(AGenre, ANumero, APilier);
    return FIndexElement->NumeroDeCle(&cle);
}

TCardinalDynArray TXiLienSocle::LiensDElement(uint32_t ANumero,
                                              TypeGenreElementCompetence AGenre) const {
    const TypeLienSocle cle = Cle(AGenre, ANumero);
    // The 2 limits the comparison to genre and number; the pillar, 0 in this key, plays no part.
    return FIndexElement->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiLienSocle::LiensDePilier(uint32_t APilier) const {
    return NumerosDeChamp(*FIndexPilier, &TypeLienSocle::NumeroPilierDeCompetence, APilier);
}

// Climbs by calling itself on the parent. Take sub-item 12 without a link, in competence 5 without
// a link, in element 3 linked to pillar 8: the calls go 12, 5, 3 and the answer is pillar 8, with
// AParUnParent true.
TCardinalDynArray TXiLienSocle::PiliersDElement(uint32_t ANumero, TypeGenreElementCompetence AGenre,
                                                bool ARemonter, bool &AParUnParent) const {
    // Reset first, so that each early return below reports pillars of the node's own, or none.
    AParUnParent = false;
    TCardinalDynArray r;
    for (const uint32_t n : LiensDElement(ANumero, AGenre))
        if (const uint32_t pilier = Get(n)->NumeroPilierDeCompetence) r.append(pilier);
    // A single pillar of its own is enough to stop the climb: the parent's pillars are never
    // merged with the node's.
    if (!r.isEmpty() || !ARemonter) return r;
    uint32_t parent = 0;
    TypeGenreElementCompetence genreParent = tGEC_Palier;
    if (AGenre == tGEC_Competence) {
        parent = FCompetences.GetNumeroElementPilier(ANumero);
        genreParent = tGEC_ElementPilier;
    } else if (AGenre == tGEC_SousItem) {
        parent = FSousItems.GetNumeroCompetence(ANumero);
        genreParent = tGEC_Competence;
    }
    // The parent is still 0 for an element of a pillar, a pillar or a level, so the climb ends at
    // the element at the latest.
    if (parent == 0) return r;
    // Not read afterwards: the caller learns that the pillars are inherited, not from how far up.
    bool parLeParent = false;
    r = PiliersDElement(parent, genreParent, true, parLeParent);
    AParUnParent = !r.isEmpty();
    return r;
}

TCardinalDynArray TXiLienSocle::PiliersDElement(uint32_t ANumero, TypeGenreElementCompetence AGenre,
                                                bool ARemonter) const {
    bool parUnParent = false;
    return PiliersDElement(ANumero, AGenre, ARemonter, parUnParent);
}

TCardinalDynArray TXiLienSocle::PiliersDElement(const TypeGenreElementCompetenceEtNumero &AElement,
                                                bool ARemonter, bool &AParUnParent) const {
    return PiliersDElement(AElement.Numero, AElement.Genre, ARemonter, AParUnParent);
}

TCardinalDynArray TXiLienSocle::PiliersDElement(const TypeGenreElementCompetenceEtNumero &AElement,
                                                bool ARemonter) const {
    return PiliersDElement(AElement.Numero, AElement.Genre, ARemonter);
}

uint32_t TXiLienSocle::PalierDeNoeud(TypeGenreElementCompetence AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case tGEC_ElementPilier: return FElements.PalierDElement(ANumero);
    case tGEC_Competence: return FCompetences.PalierDeCompetence(ANumero);
    case tGEC_SousItem: return FSousItems.PalierDeSousItem(ANumero);
    default: return 0; // levels and pillars are never linked nodes
    }
}

bool TXiLienSocle::ALienPropre(TypeGenreElementCompetence AGenre, uint32_t ANumero) const {
    // Without climbing, since an inherited pillar must not count as a link of the node's own.
    return !PiliersDElement(ANumero, AGenre, false).isEmpty();
}

TypeEnsembleGenreElementCompetenceEtNumero
TXiLienSocle::ElementsDuPilier(uint32_t APalier, uint32_t APilier, bool AAvecDescendants) const {
    TypeEnsembleGenreElementCompetenceEtNumero directs;
    // Also keeps 0 from matching the 0 that PalierDeNoeud gives for genres that have no level
    // here.
    if (APalier == 0 || APilier == 0) return directs;
    for (const uint32_t n : LiensDePilier(APilier)) {
        // One pillar may be linked to nodes of several levels, so the level is looked up for each
        // node.
        const TypeLienSocle &lien = *Get(n);
        if (PalierDeNoeud(lien.GenreElementCompetenceSource, lien.NumeroElementCompetenceSource) ==
            APalier)
            directs.Add(TypeGenreElementCompetenceEtNumero::Create(
                lien.GenreElementCompetenceSource, lien.NumeroElementCompetenceSource));
    }
    if (!AAvecDescendants) return directs;

    // A separate copy: the loop below walks the direct nodes while this set grows, and the test
    // keeps comparing with the direct nodes alone.
    TypeEnsembleGenreElementCompetenceEtNumero r = directs;
    // A descendant enters only when it is neither a direct node nor linked on its own.
    const auto aAjouter = [&](TypeGenreElementCompetence AGenre, uint32_t ANumero) {
        return !directs.Contains(TypeGenreElementCompetenceEtNumero::Create(AGenre, ANumero)) &&
               !ALienPropre(AGenre, ANumero);
    };
    const auto ajouterSousItems = [&](uint32_t ACompetence) {
        for (const uint32_t s : FSousItems.SousItemsDeCompetence(ACompetence))
            if (aAjouter(tGEC_SousItem, s))
                r.Add(TypeGenreElementCompetenceEtNumero::Create(tGEC_SousItem, s));
    };
    for (const TypeGenreElementCompetenceEtNumero &d : directs) {
        if (d.Genre == tGEC_ElementPilier) {
            // A competence that is turned away takes its sub-items with it. If it is a direct
            // node, its own turn in the loop adds them; if it is linked elsewhere, they inherit
            // from that link and not from this element.
            for (const uint32_t c : FCompetences.CompetencesDElement(d.Numero))
                if (aAjouter(tGEC_Competence, c)) {
                    r.Add(TypeGenreElementCompetenceEtNumero::Create(tGEC_Competence, c));
                    ajouterSousItems(c);
                }
        } else if (d.Genre == tGEC_Competence) {
            // A competence linked directly passes the pillar on to its sub-items; a direct
            // sub-item has nothing below it to add.
            ajouterSousItems(d.Numero);
        }
    }
    return r;
}
