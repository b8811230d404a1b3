/*
 * Holds the pairs of pupils to be joined or separated, and finds them from either side. A pair may
 * be stored in either order, so searches look at both pupil columns or try both orders. The unique
 * index refuses the same ordered pair twice, and a hook attached by the constructor refuses the
 * reversed one. Most set queries go through CouplesDe, then sort and remove repeats.
 */
#include "school/previsionnel/CoupleCompatibiliteEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiCoupleCompatibiliteEleve_Base::TXiCoupleCompatibiliteEleve_Base(TXiEleve &AEleves)
    : TXiClientServeur(u"TXiCoupleCompatibiliteEleve"_s), FEleves(AEleves) {
    FIndexCouple = CreerIndex(true, {u"NumeroEleve1"_s, u"NumeroEleve2"_s});
    // One index for each column, because a pupil may stand in either. Compatibilite comes second
    // so that CouplesDe can search with or without it.
    FIndexEleve1 = CreerIndex(false, {u"NumeroEleve1"_s, u"Compatibilite"_s});
    FIndexEleve2 = CreerIndex(false, {u"NumeroEleve2"_s, u"Compatibilite"_s});
    FIndexCompatibilite = CreerIndex(false, {u"Compatibilite"_s});
    Referencements().ProposerIndex(*FIndexEleve1);
    Referencements().ProposerIndex(*FIndexEleve2);
}

void TXiCoupleCompatibiliteEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve1"_s, u"NumeroEleve2"_s}, &FEleves, false);
}

// Refuses a row whose reversed pair another row holds, as the unique key refuses the same
// pair: the pair would be held twice.
class TXiCoupleCompatibiliteEleve::TGardeInverses : public TAccrocheXi {
public:
    explicit TGardeInverses(const TXiCoupleCompatibiliteEleve &ATable) : FTable(ATable) {}

private:
    // Looks for the row holding the pair reversed. If row 5 holds (12, 30), creating (30, 12)
    // finds 5 and is refused. Turning row 5 itself round to (30, 12) also finds 5, but that is the
    // row being changed, so it passes.
    bool Accepter(uint32_t ANumero, const void *ARecord) const {
        const auto &r = *static_cast<const TypeCoupleCompatibiliteEleve *>(ARecord);
        const uint32_t inverse = FTable.Couple(r.NumeroEleve2, r.NumeroEleve1);
        return inverse == 0 || inverse == ANumero;
    }
    bool AccepterCreation(uint32_t ANumero, const void *ARecord) override {
        return Accepter(ANumero, ARecord);
    }
    void Creation(uint32_t, const void *) override {}
    // Only the new content matters; the old record is ignored.
    bool AccepterModification(uint32_t ANumero, const void *, const void *ANouveau) override {
        return Accepter(ANumero, ANouveau);
    }
    void AvantModification(uint32_t, const void *, const void *) override {}
    void ApresModification(uint32_t, const void *) override {}
    void Suppression(uint32_t, const void *) override {}
    void Vidage() override {}

    const TXiCoupleCompatibiliteEleve &FTable;
};

TXiCoupleCompatibiliteEleve::TXiCoupleCompatibiliteEleve(TXiEleve &AEleves)
    : TXiCoupleCompatibiliteEleve_Base(AEleves), FGarde(std::make_unique<TGardeInverses>(*this)) {
    // Attached once the base has built its indexes, since the hook searches FIndexCouple through
    // Couple.
    AjouterAccroche(FGarde.get());
}

// Detached in the body, while FGarde still owns the hook: members are destroyed only afterwards,
// and the table would otherwise keep a dangling pointer.
TXiCoupleCompatibiliteEleve::~TXiCoupleCompatibiliteEleve() { RetirerAccroche(FGarde.get()); }

// Strict order: (12, 30) does not find a row stored as (30, 12). Both the hook and CoupleDEleves
// depend on this.
uint32_t TXiCoupleCompatibiliteEleve::Couple(uint32_t AEleve1, uint32_t AEleve2) const {
    const TypeCoupleCompatibiliteEleve cle{0, AEleve1, AEleve2, false};
    return FIndexCouple->NumeroDeCle(&cle);
}

uint32_t TXiCoupleCompatibiliteEleve::CoupleDEleves(uint32_t AEleve1, uint32_t AEleve2) const {
    const uint32_t petit = std::min(AEleve1, AEleve2), grand = std::max(AEleve1, AEleve2);
    if (const uint32_t n = Couple(petit, grand)) return n;
    return Couple(grand, petit);
}

TCardinalDynArray TXiCoupleCompatibiliteEleve::CouplesDe(uint32_t AEleve,
                                                         const bool *ACompatibilite) const {
    // The pupil is put in both columns so that one key serves both indexes. A null ACompatibilite
    // means no filter: one field is compared and the flag in the key is not read.
    TypeCoupleCompatibiliteEleve cle{0, AEleve, AEleve, ACompatibilite && *ACompatibilite};
    const int32_t champs = ACompatibilite ? 2 : 1;
    TCardinalDynArray r = FIndexEleve1->NumerosDeCle(&cle, champs);
    r += FIndexEleve2->NumerosDeCle(&cle, champs);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiCoupleCompatibiliteEleve::CouplesDEleve(uint32_t AEleve) const {
    return CouplesDe(AEleve, nullptr);
}

TCardinalDynArray
TXiCoupleCompatibiliteEleve::CouplesDEleveSelonCompatibilite(uint32_t AEleve,
                                                             bool ACompatibilite) const {
    return CouplesDe(AEleve, &ACompatibilite);
}

TCardinalDynArray
TXiCoupleCompatibiliteEleve::CouplesDElevesSelonCompatibilite(const TCardinalDynArray &AEleves,
                                                              bool ACompatibilite) const {
    TCardinalDynArray r;
    // A pair with both pupils in the list is collected twice, once from each, hence the sort that
    // follows.
    for (const uint32_t e : AEleves) r += CouplesDe(e, &ACompatibilite);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TXiCoupleCompatibiliteEleve::CouplesDEleveAvec(uint32_t AEleve,
                                               const TCardinalDynArray &AAutres) const {
    TCardinalDynArray r;
    // Missing pairs are not skipped. If pupil 4 has only row 3, with pupil 9, then the others {9,
    // 11, 15} give {3, 0, 0}, reduced to {0, 3}: callers must expect one 0 in front.
    for (const uint32_t autre : AAutres) r.append(CoupleDEleves(AEleve, autre));
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiCoupleCompatibiliteEleve::ElevesLiesA(uint32_t AEleve,
                                                           bool ACompatibilite) const {
    TCardinalDynArray r;
    for (const uint32_t n : CouplesDe(AEleve, &ACompatibilite)) {
        const auto *c = Get(n);
        // Keeps the other pupil of the pair, whichever column AEleve is in.
        r.append(c->NumeroEleve1 == AEleve ? c->NumeroEleve2 : c->NumeroEleve1);
    }
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TXiCoupleCompatibiliteEleve::CouplesSelonCompatibilite(bool ACompatibilite) const {
    const TypeCoupleCompatibiliteEleve cle{0, 0, 0, ACompatibilite};
    return FIndexCompatibilite->NumerosDeCle(&cle);
}
